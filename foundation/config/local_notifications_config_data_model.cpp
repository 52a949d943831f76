/*
 * Lists the JSON members of the local notifications record: the base config's fields, then two raw
 * values.
 */
#include "foundation/config/local_notifications_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LocalNotificationsConfigDataModel>& LocalNotificationsConfigDataModel::JsonFields() {
    using M = LocalNotificationsConfigDataModel;
    // Both members are engine::Json, so their inner keys are not named in this table.
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        engine::JsonField("notifications", &M::notifications),
                                                        engine::JsonField("categories", &M::categories));
    return table;
}

}  // namespace lexiburst
