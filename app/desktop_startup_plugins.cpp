/*
 * Provides the desktop's review plug-in and its notification permission. A review request is
 * answered by a message one frame later. A permission request opens the popup, and a coroutine
 * writes the choice both to the request object the caller holds and to the stored settings, from
 * which later status queries read it. The other notification calls pass unchanged to a wrapped
 * desktop center.
 */
#include "app/desktop_startup_plugins.h"

#include <memory>
#include <string>

#include "engine/platform/platform_messages.h"
#include "engine/storage/stored_settings.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/engagement/notifications/android_notification_center.h"
#include "sdk/engagement/notifications/native_popup.h"
#include "sdk/engagement/review/native_review_plugin.h"

namespace lexiburst::app {

namespace {

// The yield lets the requesting call return before its answer arrives. The names are taken by
// value because the coroutine outlives that call, and its arguments may be gone by the time it
// resumes.
engine::Task<> AnswerNextFrame(std::string objectName, std::string methodName) {
    co_await engine::Yield();
    engine::PlatformMessages::Send(std::move(objectName), std::move(methodName), "");
}

constexpr const char* kPermissionKey = "Desktop_NotificationPermission";

// The caller watches this object: it reads as pending until Ask writes the player's choice into
// it.
class DesktopPermissionRequest final : public bfn::IAndroidPermissionRequest {
public:
    bfn::AndroidPermissionStatus Status() const override { return status; }
    bfn::AndroidPermissionStatus status = bfn::AndroidPermissionStatus::RequestPending;
};

// Holding the request by shared pointer keeps it alive while the popup waits, even if the caller
// drops its own copy. The popup object is a local of the coroutine and so lives across the wait as
// well.
engine::Task<> Ask(std::shared_ptr<DesktopPermissionRequest> request) {
    bfn::AndroidNativePopup popup;
    const bool allowed = co_await popup.ShowPopup("Allow notifications?", "Lexiburst would like to send you notifications.",
                                                  "Allow", "Don't allow");
    request->status = allowed ? bfn::AndroidPermissionStatus::Allowed : bfn::AndroidPermissionStatus::Denied;
    // The enum's number is stored and saved at once, so the choice outlasts this run. Nothing is
    // stored while the popup is open; if the game ends before an answer, the status still reads as
    // never requested.
    engine::StoredSettings::SetInt(kPermissionKey, static_cast<int>(request->status));
    engine::StoredSettings::Save();
}

// Everything but the permission is the package's desktop stand-in.
class AskingNotificationCenter final : public bfn::IAndroidNotificationCenter {
public:
    void RegisterNotificationChannel(const bfn::AndroidNotificationChannel& channel) override {
        _center.RegisterNotificationChannel(channel);
    }
    void DeleteNotificationChannel(const std::string& channelId) override { _center.DeleteNotificationChannel(channelId); }
    void SendNotificationWithExplicitID(const bfn::AndroidNotification& notification, const std::string& channelId,
                                        std::int32_t id) override {
        _center.SendNotificationWithExplicitID(notification, channelId, id);
    }
    void CancelNotification(std::int32_t id) override { _center.CancelNotification(id); }
    void CancelDisplayedNotification(std::int32_t id) override { _center.CancelDisplayedNotification(id); }
    void CancelAllNotifications() override { _center.CancelAllNotifications(); }
    std::optional<bfn::AndroidNotificationIntentData> GetLastNotificationIntent() override {
        return _center.GetLastNotificationIntent();
    }
    engine::NewSubscription AddNotificationReceivedHandler(
        std::function<void(const bfn::AndroidNotificationIntentData&)> handler) override {
        return _center.AddNotificationReceivedHandler(std::move(handler));
    }
    void RemoveNotificationReceivedHandler(engine::EventToken token) override {
        _center.RemoveNotificationReceivedHandler(token);
    }
    // Only the two final answers are accepted from storage. A missing key defaults to
    // NotRequested, and a stored pending value or an unknown number reads the same way, so the
    // game can ask again.
    bfn::AndroidPermissionStatus UserPermissionToPost() override {
        const int stored = engine::StoredSettings::GetInt(kPermissionKey, static_cast<int>(bfn::AndroidPermissionStatus::NotRequested));
        switch (static_cast<bfn::AndroidPermissionStatus>(stored)) {
            case bfn::AndroidPermissionStatus::Allowed: return bfn::AndroidPermissionStatus::Allowed;
            case bfn::AndroidPermissionStatus::Denied: return bfn::AndroidPermissionStatus::Denied;
            default: return bfn::AndroidPermissionStatus::NotRequested;  // an edited value reads as never asked
        }
    }
    // The task is left to run on its own, and the caller gets the request without waiting for the
    // answer. Ask shares that same object, which is how the later answer reaches the caller.
    std::shared_ptr<bfn::IAndroidPermissionRequest> RequestPermission() override {
        auto request = std::make_shared<DesktopPermissionRequest>();
        Ask(request).Forget();
        return request;
    }

private:
    bfn::DesktopNotificationCenter _center;
};

}  // namespace

engine::PluginClass DesktopNativeReviewPlugin() {
    engine::PluginClass type;
    type.Constructor([](const engine::PluginArgs&) {
        auto instance = std::make_shared<engine::PluginObject>(bfn::AndroidNativeReviewPlugin::PluginClassName);
        // Expects two strings, the receiving object's name and the method to call on it. With any
        // other number of arguments no answer is sent; the call returns an empty value in either
        // case.
        instance->Method("RequestReview", [](const engine::PluginArgs& args) -> engine::PluginValue {
            if (args.size() == 2)
                AnswerNextFrame(std::get<std::string>(args[0]), std::get<std::string>(args[1])).Forget();
            return engine::PluginValue{};
        });
        return instance;
    });
    return type;
}

// Replaces the notification center for the whole process, so it has to run before anything asks
// for the permission status.
void UseDesktopNotificationPermission() {
    bfn::AndroidNotificationCenter::Set(std::make_shared<AskingNotificationCenter>());
}

}  // namespace lexiburst::app
