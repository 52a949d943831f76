#include "foundation/config/mechanics_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MechanicsConfigDataModel>& MechanicsConfigDataModel::JsonFields() {
    using M = MechanicsConfigDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("multiplierConfig", &M::multiplierConfig),
        JsonField("extraMoveConfig", &M::extraMoveConfig), JsonField("boxesConfig", &M::boxesConfig),
        JsonField("appleConfig", &M::appleConfig), JsonField("iceConfig", &M::iceConfig),
        JsonField("blockedConfig", &M::blockedConfig), JsonField("letterAppleConfig", &M::letterAppleConfig),
        JsonField("butterflyConfig", &M::butterflyConfig), JsonField("scannerConfig", &M::scannerConfig),
        JsonField("cameraConfig", &M::cameraConfig));
    return table;
}

}  // namespace lexiburst
