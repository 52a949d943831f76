/*
 * Adds the payment options to the base config's JSON fields; economy sections that derive from
 * this model can pass the table on to their own.
 */
#include "meta/economy/base_economy_module_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<BaseEconomyModuleDataModel>& BaseEconomyModuleDataModel::JsonFields() {
    using M = BaseEconomyModuleDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), engine::JsonField("currencyEnabled", &M::currencyEnabled),
        engine::JsonField("rewardedVideoEnabled", &M::rewardedVideoEnabled),
        engine::JsonField("rewardedVideoMaximumPerDay", &M::rewardedVideoMaximumPerDay));
    return table;
}

}  // namespace lexiburst
