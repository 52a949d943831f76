#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Schedules the life-ready reminder of the lives record for when the running
// countdown ends (at least a minute ahead). The ids of what was posted; none
// when the record does not ask for it or scheduling failed (logged).
struct ScheduleLocalNotificationsForPlayerLivesCmd {
    static std::optional<std::vector<std::string>> Execute();
};

// The life-ready reminder last scheduled, so it can be taken back.
struct PlayerLivesNotificationState {
    // Replaces the kept ids with those of a new reminder.
    static void ScheduleLocalNotification();
    // Cancels each kept id, in order; the ids stay kept.
    static void CancelLocalNotification();

    static const std::optional<std::vector<std::string>>& CurrentLocalNotificationIds() {
        return _currentLocalNotificationIds;
    }

private:
    static inline std::optional<std::vector<std::string>> _currentLocalNotificationIds;
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { _currentLocalNotificationIds.reset(); });
};

}  // namespace lexiburst
