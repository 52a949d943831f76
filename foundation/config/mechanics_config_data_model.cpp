/*
 * Turns the mechanics record into JSON and back. One field table serves both directions, and
 * reading has an extra last step that rebuilds the derived list.
 */
#include "foundation/config/mechanics_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MechanicsConfigDataModel>& MechanicsConfigDataModel::JsonFields() {
    using M = MechanicsConfigDataModel;
    using engine::JsonField;
    // A new kind needs an entry here and another in BuildMechanicConfigs; with only this one, its
    // record never reaches mechanicConfigs.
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

namespace engine {

Json JsonCodec<lexiburst::MechanicsConfigDataModel>::Write(const lexiburst::MechanicsConfigDataModel& record,
                                                           JsonWriteContext& ctx) {
    Json object = Json::object();
    lexiburst::MechanicsConfigDataModel::JsonFields().WriteMembers(record, object, ctx);
    return object;
}

void JsonCodec<lexiburst::MechanicsConfigDataModel>::Read(const Json& json, lexiburst::MechanicsConfigDataModel& record) {
    // Checked before members are read: an array, a number or JSON null is a mismatch.
    if (!json.is_object()) json_detail::Mismatch("an object", json);
    lexiburst::MechanicsConfigDataModel::JsonFields().ReadMembers(json, record);
    // Must follow ReadMembers, because it copies the pointers just read. With only iceConfig and
    // appleConfig present, the list becomes apple, ice.
    record.BuildMechanicConfigs();
}

}  // namespace engine
