#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "sdk/core/remote_config/remote_config_attribute.h"
#include "sdk/engagement/notifications/notification_requests.h"

namespace lexiburst {

// One reminder: the category it is posted in, its texts, and how many
// minutes after scheduling it fires.
struct LocalNotificationDataModel {
    std::string categoryId;
    std::string title;
    std::string body;
    int minFromNow = 0;

    static const engine::JsonFieldTable<LocalNotificationDataModel>& JsonFields();
};

// A notification category (an Android notification channel) as the
// player's notification settings show it.
struct LocalNotificationCategoryDataModel {
    std::string id;
    std::string name;
    std::string description;
    bool showBadge = false;
    bool showInForeground = false;

    bfn::CategoryRequest ToCategoryRequest() const;

    static const engine::JsonFieldTable<LocalNotificationCategoryDataModel>& JsonFields();
};

// The reminders to schedule and the categories to register for them. A list
// the record leaves out or writes as null is none (not empty): the validity
// check tells the two apart.
struct LocalNotificationsConfigDataModel : BaseConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"local_notifications_config"};

    std::optional<std::vector<std::shared_ptr<LocalNotificationDataModel>>> notifications;
    std::optional<std::vector<std::shared_ptr<LocalNotificationCategoryDataModel>>> categories;

    static const engine::JsonFieldTable<LocalNotificationsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
