/*
 * Replaces the scheduled reminders when a new settings record arrives, provided the host, its
 * service and the record pass the checks.
 */
#include "meta/lives/local_notifications_ctrl.h"

#include "engine/core/log.h"
#include "host_bridge/host/host_builder.h"
#include "meta/lives/local_notification_cmds.h"
#include "meta/lives/local_notification_config_state.h"

namespace lexiburst {

void LocalNotificationsCtrl::OnEnable() {
    // The handle is kept because resetting it in OnDisable ends the subscription.
    _configChanged = LocalNotificationConfigState::OnConfigChanged.Add(&LocalNotificationsCtrl::OnConfigChanged);
}

void LocalNotificationsCtrl::OnDisable() { _configChanged.Reset(); }

void LocalNotificationsCtrl::OnConfigChanged() {
    HostBuilder* builder = HostBuilder::Instance();
    if (!builder) {
        engine::Log::Info("[OnConfigChanged][LX-513] -> HostBuilder.Instance");
        return;
    }
    if (!builder->PushNotifications()) {
        engine::Log::Info("[OnConfigChanged][LX-513] -> HostBuilder.Instance.PushNotifications");
        return;
    }
    if (!LocalNotificationConfigState::IsConfigValid()) return;
    // Cancelling has to come first: run after scheduling, it would remove the new reminders too.
    CancelAllLocalNotificationsCmd::Execute();
    SetupLocalNotificationsCategoriesCmd::Execute();
    ScheduleLocalNotificationsCmd::Execute();
}

}  // namespace lexiburst
