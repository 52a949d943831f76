#pragma once

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

// The local notifications and their categories. Their records belong to the
// local-notifications module; until it lands they are kept as the JSON that
// came, so that nothing is lost on the way to the saved copy.
struct LocalNotificationsConfigDataModel : BaseConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"local_notifications_config"};

    engine::Json notifications;
    engine::Json categories;

    static const engine::JsonFieldTable<LocalNotificationsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
