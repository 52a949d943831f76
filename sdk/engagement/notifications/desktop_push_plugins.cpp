/*
 * Builds plug-in definitions whose methods answer without any platform service behind them. A
 * token request is answered through a message to the callbacks object, not through its return
 * value, so the caller must listen there for the outcome.
 */
#include "sdk/engagement/notifications/desktop_push_plugins.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/platform_messages.h"
#include "sdk/engagement/notifications/remote_push_notifications.h"

namespace bfn {

engine::PluginClass DesktopPushPlugins::NotificationManager() {
    auto manager = std::make_shared<engine::PluginObject>(AndroidRemotePushNotifications::PluginClassName);
    manager->Method("onApplicationFocus", [](const engine::PluginArgs&) { return engine::PluginValue{}; });
    manager->Method("requestToken", [](const engine::PluginArgs&) {
        engine::Log::Info("[Desktop] No push token on the desktop");
        // The failure message is sent before requestToken returns. Its object and method names
        // must match the receiver's.
        engine::PlatformMessages::Send(NotificationManagerCallbacksBehaviour::ObjectName, "OnTokenFailedToReceive", "");
        return engine::PluginValue{};
    });
    manager->Method("getLastNotificationIntent", [](const engine::PluginArgs&) { return engine::PluginValue{}; });
    engine::PluginClass definition;
    // The lambda shares ownership of the manager, so it outlives this function and each
    // getInstance call hands out the same object.
    definition.StaticMethod("getInstance", [manager](const engine::PluginArgs&) { return engine::PluginValue(manager); });
    return definition;
}

engine::PluginClass DesktopPushPlugins::NotificationSettings() {
    engine::PluginClass definition;
    definition.StaticMethod("open", [](const engine::PluginArgs&) {
        engine::Log::Info("[Desktop] Notification settings would open here");
        return engine::PluginValue{};
    });
    return definition;
}

}  // namespace bfn
