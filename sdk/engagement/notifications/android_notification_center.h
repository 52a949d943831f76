#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/text/date_time.h"

namespace bfn {

// The phone's notifications package as the push module uses it: channels,
// scheduled notifications, the intent that opened the app, and the
// permission to post. The desktop build runs an in-memory stand-in; tests
// put a recording fake in its place.

enum class AndroidNotificationImportance : std::int32_t { Default = 3, High = 4 };

struct AndroidNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    AndroidNotificationImportance Importance = AndroidNotificationImportance::Default;
    bool CanShowBadge = true;
    bool EnableVibration = true;
    bool EnableLights = false;
    bool CanBypassDnd = false;
    std::string Group;
    std::int32_t LockScreenVisibility = 0;
};

struct AndroidNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    engine::DateTime FireTime;
    // Set for a notification that repeats without end.
    std::optional<engine::DateTime::Ticks> RepeatInterval;
    std::int32_t Number = 0;
    bool ShouldAutoCancel = false;
    std::optional<std::string> IntentData;
};

// A posted notification as the package hands it back.
struct AndroidNotificationIntentData {
    std::int32_t Id = 0;
    std::string Channel;
    AndroidNotification Notification;
};

enum class AndroidPermissionStatus : std::int32_t {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

// A permission request under way; its status is polled.
class IAndroidPermissionRequest {
public:
    virtual ~IAndroidPermissionRequest() = default;
    virtual AndroidPermissionStatus Status() const = 0;
};

class IAndroidNotificationCenter {
public:
    virtual ~IAndroidNotificationCenter() = default;

    virtual void RegisterNotificationChannel(const AndroidNotificationChannel& channel) = 0;
    virtual void DeleteNotificationChannel(const std::string& channelId) = 0;
    virtual void SendNotificationWithExplicitID(const AndroidNotification& notification, const std::string& channelId,
                                                std::int32_t id) = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    virtual void CancelDisplayedNotification(std::int32_t id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual std::optional<AndroidNotificationIntentData> GetLastNotificationIntent() = 0;
    // Raised for each notification that arrives while the app runs.
    virtual engine::NewSubscription AddNotificationReceivedHandler(
        std::function<void(const AndroidNotificationIntentData&)> handler) = 0;
    virtual void RemoveNotificationReceivedHandler(engine::EventToken token) = 0;
    virtual AndroidPermissionStatus UserPermissionToPost() = 0;
    virtual std::shared_ptr<IAndroidPermissionRequest> RequestPermission() = 0;
};

// Nothing is shown on the desktop: each scheduled notification is kept and
// logged at info level ("[Desktop] Notification <id> scheduled for <local
// time>: <title>"); posting is allowed, and the app is never opened from a
// notification.
class DesktopNotificationCenter final : public IAndroidNotificationCenter {
public:
    void RegisterNotificationChannel(const AndroidNotificationChannel& channel) override;
    void DeleteNotificationChannel(const std::string& channelId) override;
    void SendNotificationWithExplicitID(const AndroidNotification& notification, const std::string& channelId,
                                        std::int32_t id) override;
    void CancelNotification(std::int32_t id) override;
    void CancelDisplayedNotification(std::int32_t) override {}
    void CancelAllNotifications() override { _scheduled.clear(); }
    std::optional<AndroidNotificationIntentData> GetLastNotificationIntent() override { return std::nullopt; }
    engine::NewSubscription AddNotificationReceivedHandler(
        std::function<void(const AndroidNotificationIntentData&)> handler) override {
        return _received.Add(std::move(handler));
    }
    void RemoveNotificationReceivedHandler(engine::EventToken token) override { _received.Remove(token); }
    AndroidPermissionStatus UserPermissionToPost() override { return AndroidPermissionStatus::Allowed; }
    std::shared_ptr<IAndroidPermissionRequest> RequestPermission() override;

    const std::vector<AndroidNotificationIntentData>& Scheduled() const { return _scheduled; }
    const std::vector<AndroidNotificationChannel>& Channels() const { return _channels; }

private:
    std::vector<AndroidNotificationChannel> _channels;
    std::vector<AndroidNotificationIntentData> _scheduled;
    engine::Event<const AndroidNotificationIntentData&> _received;
};

// The package the push module talks to: the desktop stand-in unless one is set.
struct AndroidNotificationCenter {
    static std::shared_ptr<IAndroidNotificationCenter> Get();
    static void Set(std::shared_ptr<IAndroidNotificationCenter> center) { _instance = std::move(center); }

private:
    static inline std::shared_ptr<IAndroidNotificationCenter> _instance;
    static inline bool _registered = engine::ResetRegistry::Register([] { _instance.reset(); });
};

}  // namespace bfn
