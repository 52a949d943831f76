#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/android_notification_center.h"
#include "sdk/engagement/notifications/notification_requests.h"
#include "sdk/engagement/notifications/push_notifications_proxy.h"

namespace bfn {

using NotificationHandler = std::function<void(const NotificationData&)>;

// Reminders the app schedules on the device itself.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual engine::NewSubscription AddNotificationOpenedHandler(NotificationHandler handler) = 0;
    virtual void RemoveNotificationOpenedHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddNotificationReceivedHandler(NotificationHandler handler) = 0;
    virtual void RemoveNotificationReceivedHandler(engine::EventToken token) = 0;

    virtual void Init() = 0;
    virtual void SetupCategories(const std::vector<CategoryRequest>& categories) = 0;
    // The ids of the notifications posted, one per notification.
    virtual std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                          const NotificationTimeRequest& timeRequest) = 0;
    virtual void Cancel(const std::string& id) = 0;
    virtual void CancelAll() = 0;
};

struct NotificationUtils {
    // Made of the current local time to the microsecond and a random number
    // from one generator of the run; never negative.
    static std::int32_t GetRandomNotificationId();
};

// The two events every kind of local notifications raises, kept in one place.
class LocalNotificationEvents : public ILocalNotifications {
public:
    engine::NewSubscription AddNotificationOpenedHandler(NotificationHandler handler) override {
        return _opened.Add(std::move(handler));
    }
    void RemoveNotificationOpenedHandler(engine::EventToken token) override { _opened.Remove(token); }
    engine::NewSubscription AddNotificationReceivedHandler(NotificationHandler handler) override {
        return _received.Add(std::move(handler));
    }
    void RemoveNotificationReceivedHandler(engine::EventToken token) override { _received.Remove(token); }

protected:
    engine::Event<const NotificationData&> _opened;
    engine::Event<const NotificationData&> _received;
};

// Local notifications through the phone's notifications package. The
// channels it registered are kept in the push data, so a later set of
// categories removes those no longer wanted, across runs too; the fallback
// channel of remote messages is never removed. A notification that opened
// the app is reported once and never as an arrival. Main thread only.
class AndroidLocalNotifications final : public LocalNotificationEvents {
public:
    static constexpr const char* FallbackChannelId = "fcm_fallback_notification_channel";

    AndroidLocalNotifications(std::shared_ptr<IPushNotificationsProxy> proxy, ILoggerFactory& loggerFactory);
    ~AndroidLocalNotifications() override;

    void Init() override;
    void SetupCategories(const std::vector<CategoryRequest>& categories) override;
    std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                  const NotificationTimeRequest& timeRequest) override;
    void Cancel(const std::string& id) override;
    void CancelAll() override;

private:
    void CheckOpened();
    void OnFocus(bool hasFocus);
    void OnArrived(const AndroidNotificationIntentData& notification);
    NotificationData Convert(const AndroidNotificationIntentData& notification) const;
    std::string Post(const NotificationRequest& request, engine::DateTime fireTime,
                     std::optional<engine::DateTime::Ticks> repeatInterval);

    std::shared_ptr<IPushNotificationsProxy> _proxy;
    std::shared_ptr<ILogger<>> _logger;
    std::shared_ptr<IAndroidNotificationCenter> _center;
    std::int32_t _lastOpenedId = 0;
    engine::Subscription _focusSubscription;
    engine::Subscription _arrivalSubscription;
};

// Schedules nothing; keeps the categories and the handlers it was given.
class DummyLocalNotifications final : public LocalNotificationEvents {
public:
    void Init() override {}
    void SetupCategories(const std::vector<CategoryRequest>& categories) override { _categories = categories; }
    std::vector<std::string> ScheduleNotification(const NotificationRequest&, const NotificationTimeRequest&) override {
        return {};
    }
    void Cancel(const std::string&) override {}
    void CancelAll() override {}

    const std::vector<CategoryRequest>& Categories() const { return _categories; }

private:
    std::vector<CategoryRequest> _categories;
};

struct LocalNotificationsFactory {
    static std::shared_ptr<ILocalNotifications> Create(std::shared_ptr<IPushNotificationsProxy> proxy,
                                                       ILoggerFactory& loggerFactory) {
        return std::make_shared<AndroidLocalNotifications>(std::move(proxy), loggerFactory);
    }
};

}  // namespace bfn
