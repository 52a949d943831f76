#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/lives/local_notifications_config_data_model.h"

namespace lexiburst {

// Device notifications go through the host's push-notification service. A
// failure of the service (or its absence) is logged as an error and never
// leaves these commands: a reminder that could not be scheduled must not stop
// the game settings from reaching the modules after this one.

// Cancels every notification the app has scheduled.
struct CancelAllLocalNotificationsCmd {
    static void Execute();
};

// Registers the categories of the record in force, in one call.
struct SetupLocalNotificationsCategoriesCmd {
    static void Execute();
};

// Schedules the reminders of the record in force, each counted from now.
// Their ids are not kept: the next cancel-all removes them.
struct ScheduleLocalNotificationsCmd {
    static void Execute();
};

// Schedules one notification minFromNow minutes from now (local time). The
// ids of the notifications posted, or none when scheduling failed.
struct ScheduleLocalNotificationCmd {
    static std::optional<std::vector<std::string>> Execute(const LocalNotificationDataModel& notification);
    static std::optional<std::vector<std::string>> Execute(std::string title, std::string body, std::string categoryId,
                                                           int minFromNow);
};

// Cancels one notification by an id that scheduling returned.
struct CancelLocalNotificationByIdCmd {
    static void Execute(const std::string& id);
};

}  // namespace lexiburst
