#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/engagement/notifications/android_notification_center.h"
#include "sdk/engagement/notifications/permission_status.h"
#include "sdk/engagement/notifications/push_notifications_proxy.h"

namespace bfn {

class IPushNotificationsPermissions {
public:
    virtual ~IPushNotificationsPermissions() = default;
    virtual engine::NewSubscription AddPermissionStatusChangedHandler(std::function<void(PermissionStatus)> handler) = 0;
    virtual void RemovePermissionStatusChangedHandler(engine::EventToken token) = 0;
    virtual engine::Task<bfn::PermissionStatus> RequestPermission() = 0;
    virtual bfn::PermissionStatus PermissionStatus() = 0;
    virtual void Init() = 0;
};

// Reports each change of the status against the one cached in the stored
// settings ("BFN_PushNotifications_CachedPermissionStatus"), at start and on
// every return of focus, so a change made in the system settings while the
// app was away is heard on return.
class EnginePushNotificationsPermissions : public IPushNotificationsPermissions {
public:
    static constexpr const char* CachedPermissionStatusKey = "BFN_PushNotifications_CachedPermissionStatus";

    explicit EnginePushNotificationsPermissions(std::shared_ptr<IPushNotificationsProxy> proxy)
        : _proxy(std::move(proxy)) {}

    engine::NewSubscription AddPermissionStatusChangedHandler(std::function<void(bfn::PermissionStatus)> handler) override {
        return _permissionStatusChanged.Add(std::move(handler));
    }
    void RemovePermissionStatusChangedHandler(engine::EventToken token) override {
        _permissionStatusChanged.Remove(token);
    }
    void Init() override;

protected:
    void CheckPermissionStatusChanged(bfn::PermissionStatus newStatus);
    std::shared_ptr<IPushNotificationsProxy> _proxy;

private:
    engine::Event<bfn::PermissionStatus> _permissionStatusChanged;
    engine::Subscription _focusSubscription;
};

// The phone's permission to post. Until the app has asked, it counts as not
// determined whatever the package says.
class AndroidPushNotificationsPermissions final : public EnginePushNotificationsPermissions {
public:
    using EnginePushNotificationsPermissions::EnginePushNotificationsPermissions;

    // Marks the permission as asked, saved at once, then polls the package's
    // request once per frame until it is answered.
    engine::Task<bfn::PermissionStatus> RequestPermission() override;
    bfn::PermissionStatus PermissionStatus() override;

    // Throws std::out_of_range ("status") for a value the package never gives.
    static bfn::PermissionStatus Map(AndroidPermissionStatus status);
};

// Always authorised; never raises its event.
class DummyPushNotificationsPermissions final : public IPushNotificationsPermissions {
public:
    engine::NewSubscription AddPermissionStatusChangedHandler(std::function<void(bfn::PermissionStatus)> handler) override {
        return _changed.Add(std::move(handler));
    }
    void RemovePermissionStatusChangedHandler(engine::EventToken token) override { _changed.Remove(token); }
    engine::Task<bfn::PermissionStatus> RequestPermission() override {
        return engine::Task<bfn::PermissionStatus>::FromResult(bfn::PermissionStatus::Authorized);
    }
    bfn::PermissionStatus PermissionStatus() override { return bfn::PermissionStatus::Authorized; }
    void Init() override {}

private:
    engine::Event<bfn::PermissionStatus> _changed;
};

struct PushNotificationsPermissionsFactory {
    static std::shared_ptr<IPushNotificationsPermissions> Create(std::shared_ptr<IPushNotificationsProxy> proxy) {
        return std::make_shared<AndroidPushNotificationsPermissions>(std::move(proxy));
    }
};

}  // namespace bfn
