#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/local_notifications.h"
#include "sdk/engagement/notifications/notification_requests.h"
#include "sdk/engagement/notifications/permission_status.h"
#include "sdk/engagement/notifications/push_notifications_proxy.h"
#include "sdk/engagement/notifications/push_permissions.h"
#include "sdk/engagement/notifications/remote_push_notifications.h"

namespace bfn {

// Device notifications as the rest of the app reaches them. The local
// operations may throw what the platform's notification package throws.
class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;

    // A handler added after a notification opened the app hears it at once.
    virtual engine::NewSubscription AddPushNotificationOpenedHandler(NotificationHandler handler) = 0;
    virtual void RemovePushNotificationOpenedHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddPermissionStatusChangedHandler(std::function<void(PermissionStatus)> handler) = 0;
    virtual void RemovePermissionStatusChangedHandler(engine::EventToken token) = 0;

    // None until the platform has handed one out.
    virtual std::optional<std::string> PushToken() const = 0;
    virtual std::optional<std::string> UserId() const = 0;
    virtual bfn::PermissionStatus PermissionStatus() const = 0;

    virtual void Init() = 0;

    // Registers the categories, in order, in one go.
    virtual void SetupCategories(const std::vector<CategoryRequest>& categories) = 0;
    // The ids of the notifications posted, one per notification.
    virtual std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                          const NotificationTimeRequest& timeRequest) = 0;
    // Once, at the fire date.
    virtual std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                          engine::DateTime fireDate) {
        return ScheduleNotification(request, NotificationTimeRequest(fireDate));
    }
    virtual void Cancel(const std::string& id) = 0;
    // Every notification the app has scheduled.
    virtual void CancelAll() = 0;

    // Whether the player authorised notifications when asked.
    virtual engine::Task<bool> AskForPermissionsAsync() = 0;
    // The system's notification settings of the app; a failure is logged.
    virtual void OpenNativeNotificationSettings() = 0;
};

// Tells the push service the device's token and permission level.
class IPushTokenSender {
public:
    virtual ~IPushTokenSender() = default;
    virtual void Init() = 0;
    virtual void SendPushToken(std::optional<std::string> token, PermissionStatus status) = 0;
};

// Sends only when the pair differs from the last one sent (at first: no
// token, not determined). The token is logged masked, never in the clear.
class PushTokenSender final : public IPushTokenSender {
public:
    PushTokenSender(std::shared_ptr<IPushNotificationsProxy> proxy, ILoggerFactory& loggerFactory);

    void Init() override {}
    void SendPushToken(std::optional<std::string> token, PermissionStatus status) override;

    // "none", or the first 6 characters, "…" and the length.
    static std::string MaskedToken(const std::optional<std::string>& token);

private:
    std::shared_ptr<IPushNotificationsProxy> _proxy;
    std::shared_ptr<ILogger<>> _logger;
    std::optional<std::string> _lastSentToken;
    bfn::PermissionStatus _lastSentStatus = bfn::PermissionStatus::NotDetermined;
};

// The one notifications object of the app: permission, remote and local
// notifications, analytics of them, and the token submissions.
class PushNotifications final : public IPushNotifications {
public:
    static constexpr const char* SettingsPluginClassName = "com.brightfen.pushnotifications.NotificationSettings";

    PushNotifications(std::shared_ptr<IPushNotificationsPermissions> permissions,
                      std::shared_ptr<IRemotePushNotifications> remote,
                      std::shared_ptr<ILocalNotifications> local, std::shared_ptr<IPushTokenSender> tokenSender,
                      std::shared_ptr<IAnalytics> analytics, ILoggerFactory& loggerFactory);

    engine::NewSubscription AddPushNotificationOpenedHandler(NotificationHandler handler) override;
    void RemovePushNotificationOpenedHandler(engine::EventToken token) override { _opened.Remove(token); }
    engine::NewSubscription AddPermissionStatusChangedHandler(std::function<void(bfn::PermissionStatus)> handler) override {
        return _permissionStatusChanged.Add(std::move(handler));
    }
    void RemovePermissionStatusChangedHandler(engine::EventToken token) override {
        _permissionStatusChanged.Remove(token);
    }

    std::optional<std::string> PushToken() const override { return _remote->PushToken(); }
    std::optional<std::string> UserId() const override { return _remote->UserId(); }
    bfn::PermissionStatus PermissionStatus() const override { return _permissions->PermissionStatus(); }

    void Init() override;

    void SetupCategories(const std::vector<CategoryRequest>& categories) override { _local->SetupCategories(categories); }
    using IPushNotifications::ScheduleNotification;
    std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                  const NotificationTimeRequest& timeRequest) override {
        return _local->ScheduleNotification(request, timeRequest);
    }
    void Cancel(const std::string& id) override { _local->Cancel(id); }
    void CancelAll() override { _local->CancelAll(); }

    engine::Task<bool> AskForPermissionsAsync() override;
    void OpenNativeNotificationSettings() override;

private:
    void OnPermissionStatusChanged(bfn::PermissionStatus status);
    void OnPushTokenChanged(const std::string& token);
    void OnOpened(const NotificationData& notification);
    void OnReceived(const NotificationData& notification);
    static std::optional<std::string> TemplateId(const NotificationData& notification);

    std::shared_ptr<IPushNotificationsPermissions> _permissions;
    std::shared_ptr<IRemotePushNotifications> _remote;
    std::shared_ptr<ILocalNotifications> _local;
    std::shared_ptr<IPushTokenSender> _tokenSender;
    std::shared_ptr<IAnalytics> _analytics;
    std::shared_ptr<ILogger<>> _logger;
    engine::Event<const NotificationData&> _opened;
    engine::Event<bfn::PermissionStatus> _permissionStatusChanged;
    std::optional<NotificationData> _lastOpened;
    engine::SubscriptionSet _subscriptions;
};

struct PushNotificationsFactory {
    static std::shared_ptr<IPushNotifications> Create(std::shared_ptr<IPushNotificationsProxy> proxy,
                                                      std::shared_ptr<IAnalytics> analytics,
                                                      ILoggerFactory& loggerFactory);
};

}  // namespace bfn
