#include "meta/economy/economy_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<EconomyConfigDataModel>& EconomyConfigDataModel::JsonFields() {
    using M = EconomyConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), engine::JsonField("levelEconomyConfig", &M::levelEconomyConfig),
        engine::JsonField("powerupsEconomyConfig", &M::powerupsEconomyConfig));
    return table;
}

}  // namespace lexiburst
