/*
 * Posts the life-ready reminder, timed from the refill countdown, and keeps the returned ids so
 * that it can be cancelled later. Scheduling replaces the kept ids without cancelling through
 * them, so a reminder that should go has to be cancelled first.
 */
#include "meta/lives/player_lives_notification_state.h"

#include <exception>

#include "engine/core/log.h"
#include "foundation/activity/player_activity_state.h"
#include "meta/lives/local_notification_cmds.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_constants.h"

namespace lexiburst {

std::optional<std::vector<std::string>> ScheduleLocalNotificationsForPlayerLivesCmd::Execute() {
    try {
        const auto& config = CurrentPlayerLivesConfig();
        if (!config || !config->localNotificationOnLifeReady || !config->localNotificationTemplate) return std::nullopt;
        const int seconds = PlayerActivityState::GetTimeRemaining(PlayerLivesConstants::PlayerLivesTimerKey);
        const int minutes = seconds / 60;
        auto& notification = *config->localNotificationTemplate;
        // Minutes are rounded down: 150 seconds gives 2, while 45 seconds gives 0 and is raised to
        // 1.
        notification.minFromNow = minutes != 0 ? minutes : 1;
        return ScheduleLocalNotificationCmd::Execute(notification);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[ScheduleLocalNotificationsForPlayerLivesCmd] ") + e.what());
        return std::nullopt;
    }
}

void PlayerLivesNotificationState::ScheduleLocalNotification() {
    // When nothing was scheduled the result is none, which also clears the ids kept before.
    _currentLocalNotificationIds = ScheduleLocalNotificationsForPlayerLivesCmd::Execute();
}

void PlayerLivesNotificationState::CancelLocalNotification() {
    if (!_currentLocalNotificationIds) return;
    // A copy: cancelling never changes the kept ids, but a listener might.
    const auto ids = *_currentLocalNotificationIds;
    for (const auto& id : ids) CancelLocalNotificationByIdCmd::Execute(id);
}

}  // namespace lexiburst
