#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/cancellation_token.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/local_notifications.h"
#include "sdk/engagement/notifications/push_permissions.h"
#include "sdk/engagement/notifications/push_notifications_proxy.h"

namespace bfn {

// Remote push messages and the device's push token.
class IRemotePushNotifications {
public:
    virtual ~IRemotePushNotifications() = default;
    virtual engine::NewSubscription AddPushNotificationOpenedHandler(NotificationHandler handler) = 0;
    virtual void RemovePushNotificationOpenedHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddPushNotificationReceivedHandler(NotificationHandler handler) = 0;
    virtual void RemovePushNotificationReceivedHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddPushTokenChangedHandler(std::function<void(const std::string&)> handler) = 0;
    virtual void RemovePushTokenChangedHandler(engine::EventToken token) = 0;
    // None until the platform has handed one out.
    virtual std::optional<std::string> PushToken() const = 0;
    virtual std::optional<std::string> UserId() const = 0;
    virtual void Init() = 0;
};

// The three events every kind of remote push raises, kept in one place.
class RemotePushNotificationEvents : public IRemotePushNotifications {
public:
    engine::NewSubscription AddPushNotificationOpenedHandler(NotificationHandler handler) override {
        return _opened.Add(std::move(handler));
    }
    void RemovePushNotificationOpenedHandler(engine::EventToken token) override { _opened.Remove(token); }
    engine::NewSubscription AddPushNotificationReceivedHandler(NotificationHandler handler) override {
        return _received.Add(std::move(handler));
    }
    void RemovePushNotificationReceivedHandler(engine::EventToken token) override { _received.Remove(token); }
    engine::NewSubscription AddPushTokenChangedHandler(std::function<void(const std::string&)> handler) override {
        return _tokenChanged.Add(std::move(handler));
    }
    void RemovePushTokenChangedHandler(engine::EventToken token) override { _tokenChanged.Remove(token); }

protected:
    engine::Event<const NotificationData&> _opened;
    engine::Event<const NotificationData&> _received;
    engine::Event<const std::string&> _tokenChanged;
};

// Where the push plug-in reports: messages, tokens and token failures.
class NotificationManagerCallbacksBehaviour final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "NotificationManagerCallbacksBehaviour";

    engine::Event<const std::string&> MessageReceived;
    engine::Event<const std::string&> TokenReceived;
    engine::Event<> TokenFailedToReceive;

    void Awake() override;
};

// The publisher's push plug-in. The token is kept in the push data. A failed
// token request is retried at most three times a run, after 3, 6 and 9 s.
// Only an authorised app hears messages. The notification that opened the
// app is reported once, by its "notification_id". A build without the
// plug-in class has no remote push and stays idle. Main thread only.
class AndroidRemotePushNotifications final : public RemotePushNotificationEvents {
public:
    static constexpr const char* PluginClassName = "com.brightfen.pushnotifications.NotificationManager";
    static constexpr int MaxTokenRetries = 3;
    static constexpr int TokenRetryStepMilliseconds = 3000;

    AndroidRemotePushNotifications(std::shared_ptr<IPushNotificationsProxy> proxy, ILoggerFactory& loggerFactory,
                                   std::shared_ptr<IPushNotificationsPermissions> permissions);
    ~AndroidRemotePushNotifications() override;

    std::optional<std::string> PushToken() const override;
    std::optional<std::string> UserId() const override { return _userId; }
    void Init() override;

    // The payload format of every remote message: "notification_id" (an
    // integer), "channel_id" (optional) and "data"."a" (the payload).
    // Whatever cannot be read is logged; what was read before stays.
    NotificationData Convert(const std::string& text) const;

private:
    void CheckOpened();
    void OnMessageReceived(const std::string& text);
    void OnTokenReceived(const std::string& token);
    void OnTokenFailed();
    engine::Task<> RequestTokenAfter(int milliseconds);
    void LogUnreadable(const std::string& text) const;

    std::shared_ptr<IPushNotificationsProxy> _proxy;
    std::shared_ptr<ILogger<>> _logger;
    std::shared_ptr<IPushNotificationsPermissions> _permissions;
    engine::PluginObjectHandle _manager;
    std::optional<std::string> _userId;
    std::int32_t _lastOpenedId = 0;
    std::int32_t _tokenRetries = 0;
    // An unreadable last intent is reported once, not on every focus gain.
    std::optional<std::string> _unreadableIntent;
    engine::SubscriptionSet _subscriptions;
    engine::CancellationTokenSource _retryCancellation;

    static inline engine::Ref<NotificationManagerCallbacksBehaviour> _callbacks;
    static inline bool _registered = engine::ResetRegistry::Register([] { _callbacks = nullptr; });
};

// No token, no user, no messages.
class DummyRemotePushNotifications final : public RemotePushNotificationEvents {
public:
    std::optional<std::string> PushToken() const override { return std::nullopt; }
    std::optional<std::string> UserId() const override { return std::nullopt; }
    void Init() override {}
};

struct RemoteNotificationsFactory {
    static std::shared_ptr<IRemotePushNotifications> Create(std::shared_ptr<IPushNotificationsProxy> proxy,
                                                            ILoggerFactory& loggerFactory,
                                                            std::shared_ptr<IPushNotificationsPermissions> permissions) {
        return std::make_shared<AndroidRemotePushNotifications>(std::move(proxy), loggerFactory, std::move(permissions));
    }
};

}  // namespace bfn
