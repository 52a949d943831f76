/*
 * Gives test fakes of bfn::IPushNotifications a neutral base: each override returns a fixed answer
 * or does nothing, and the handler methods forward to two events. Token, category and scheduling
 * members are not overridden here, so a derived fake supplies those and replaces whichever
 * defaults its test needs to control.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/engagement/notifications/push_notifications.h"

namespace test {

// The parts of the notifications service a fake does not care about: no
// events raised, no user, not determined, nothing asked or opened.
class PushNotificationsStub : public bfn::IPushNotifications {
public:
    engine::NewSubscription AddPushNotificationOpenedHandler(bfn::NotificationHandler handler) override {
        return opened.Add(std::move(handler));
    }
    void RemovePushNotificationOpenedHandler(engine::EventToken token) override { opened.Remove(token); }
    engine::NewSubscription AddPermissionStatusChangedHandler(std::function<void(bfn::PermissionStatus)> handler) override {
        return permissionChanged.Add(std::move(handler));
    }
    void RemovePermissionStatusChangedHandler(engine::EventToken token) override { permissionChanged.Remove(token); }
    std::optional<std::string> UserId() const override { return std::nullopt; }
    bfn::PermissionStatus PermissionStatus() const override { return bfn::PermissionStatus::NotDetermined; }
    void Init() override {}
    // Answers with a ready-made false, so awaiting it never depends on a permission dialog.
    engine::Task<bool> AskForPermissionsAsync() override { return engine::Task<bool>::FromResult(false); }
    void OpenNativeNotificationSettings() override {}

    // Public so that a test can raise the events itself and reach handlers added through the
    // interface.
    engine::Event<const bfn::NotificationData&> opened;
    engine::Event<bfn::PermissionStatus> permissionChanged;
};

}  // namespace test
