#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "tests/sdk/core/lifecycle/scripted_lifecycle_events.h"
#include "sdk/engagement/notifications/android_notification_center.h"
#include "sdk/engagement/notifications/push_notifications_proxy.h"
#include "sdk/engagement/notifications/remote_push_notifications.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"

namespace notifications_test {

// The phone's notifications package, recording what it is asked.
class FakeNotificationCenter final : public bfn::IAndroidNotificationCenter {
public:
    // Keeps the three arguments of one send together, so a test can check that a notification went
    // out with the right channel and id.
    struct Sent {
        bfn::AndroidNotification notification;
        std::string channel;
        std::int32_t id;
    };
    class Request final : public bfn::IAndroidPermissionRequest {
    public:
        bfn::AndroidPermissionStatus Status() const override { return status; }
        // Starts as pending, so code that polls the request keeps waiting until the test changes
        // this field.
        bfn::AndroidPermissionStatus status = bfn::AndroidPermissionStatus::RequestPending;
    };

    void RegisterNotificationChannel(const bfn::AndroidNotificationChannel& channel) override {
        // Calls are appended without removing duplicates or applying any effect: deleting a
        // channel, for example, leaves its entry in the registered list. Tests thus see the full
        // sequence of calls and not a resulting state.
        registered.push_back(channel);
    }
    void DeleteNotificationChannel(const std::string& channelId) override { deleted.push_back(channelId); }
    void SendNotificationWithExplicitID(const bfn::AndroidNotification& notification, const std::string& channelId,
                                        std::int32_t id) override {
        sent.push_back({notification, channelId, id});
    }
    void CancelNotification(std::int32_t id) override { cancelled.push_back(id); }
    void CancelDisplayedNotification(std::int32_t id) override { cancelledDisplayed.push_back(id); }
    void CancelAllNotifications() override { ++cancelAllCount; }
    // Returns the same intent on each call and does not clear it, so a test that needs it gone
    // must reset the field itself.
    std::optional<bfn::AndroidNotificationIntentData> GetLastNotificationIntent() override { return lastIntent; }
    engine::NewSubscription AddNotificationReceivedHandler(
        std::function<void(const bfn::AndroidNotificationIntentData&)> handler) override {
        // The returned subscription carries the token that the matching Remove method needs; a
        // test delivers a notification by raising this event.
        return received.Add(std::move(handler));
    }
    void RemoveNotificationReceivedHandler(engine::EventToken token) override { received.Remove(token); }
    // This status is separate from the one in the request object. A test that plays a user's
    // decision has to set both if the code reads both.
    bfn::AndroidPermissionStatus UserPermissionToPost() override { return permission; }
    std::shared_ptr<bfn::IAndroidPermissionRequest> RequestPermission() override {
        ++requestCount;
        // The same object is handed out each time, so the test can change its status after the
        // code has received it. It also means that a second request starts with the status left by
        // the first.
        return request;
    }

    // A notification of that id and channel, with intent data when given.
    static bfn::AndroidNotificationIntentData Notification(std::int32_t id, std::string channel = "c",
                                                           std::optional<std::string> intentData = std::nullopt) {
        bfn::AndroidNotificationIntentData data;
        data.Id = id;
        data.Channel = std::move(channel);
        // Without intent data the field stays nullopt, which differs from an empty string: code
        // can tell "no data" from "empty data".
        data.Notification.IntentData = std::move(intentData);
        return data;
    }

    std::vector<bfn::AndroidNotificationChannel> registered;
    std::vector<std::string> deleted;
    std::vector<Sent> sent;
    std::vector<std::int32_t> cancelled;
    std::vector<std::int32_t> cancelledDisplayed;
    int cancelAllCount = 0;
    int requestCount = 0;
    std::optional<bfn::AndroidNotificationIntentData> lastIntent;
    engine::Event<const bfn::AndroidNotificationIntentData&> received;
    bfn::AndroidPermissionStatus permission = bfn::AndroidPermissionStatus::NotRequested;
    std::shared_ptr<Request> request = std::make_shared<Request>();
};

// The module's outside world in memory: the push data, the focus event and
// the token submissions it was asked for.
class FakePushProxy final : public bfn::IPushNotificationsProxy {
public:
    // The optional fields keep an absent value apart from an empty one, so a test can tell a
    // submission without a token from one with an empty token.
    struct Submission {
        std::optional<std::string> appId, installId, pushToken;
        std::string permissionLevel, os;
        std::optional<std::string> buildVariant;
    };

    std::optional<std::string> InstallId() const override { return "install-1"; }
    std::optional<std::string> ExternalId() const override { return std::nullopt; }
    std::optional<std::string> AppId() const override { return "app-1"; }
    std::optional<std::string> BuildVariant() const override { return "release"; }
    engine::Task<bool> ShowPopup(std::string, std::string, std::string, std::string) override {
        // The task is already completed with true, so code awaiting the popup goes on as if the
        // user had agreed.
        return engine::Task<bool>::FromResult(true);
    }
    void SendPushTokenRequest(std::optional<std::string> appId, std::optional<std::string> installId,
                              std::optional<std::string> pushToken, std::string permissionLevel, std::string os,
                              std::optional<std::string> buildVariant) override {
        submissions.push_back({std::move(appId), std::move(installId), std::move(pushToken), std::move(permissionLevel),
                               std::move(os), std::move(buildVariant)});
    }
    std::shared_ptr<bfn::IPushNotificationsData> GetPushNotificationsData() override { return data; }
    void SetPushNotificationsData(std::shared_ptr<bfn::IPushNotificationsData> value) override {
        // Replaces the record and counts the save, even when the same object is passed back. As
        // the getter hands out the shared record itself, changes made through it are visible
        // without a save; saveCount is what shows that saving was asked for.
        data = std::move(value);
        ++saveCount;
    }
    engine::NewSubscription AddApplicationFocusHandler(std::function<void(bool)> handler) override {
        return focus.Add(std::move(handler));
    }
    void RemoveApplicationFocusHandler(engine::EventToken token) override { focus.Remove(token); }
    engine::NewSubscription AddUpdateHandler(std::function<void(float)> handler) override {
        return update.Add(std::move(handler));
    }
    void RemoveUpdateHandler(engine::EventToken token) override { update.Remove(token); }

    // Starts as a default record, so the getter returns a usable object before anything is saved.
    std::shared_ptr<bfn::IPushNotificationsData> data = std::make_shared<bfn::HostPushNotificationsData>();
    std::vector<Submission> submissions;
    int saveCount = 0;
    engine::Event<bool> focus;
    engine::Event<float> update;
};

// The push plug-in's manager: counts token requests and hands out the last
// intent the test set. Answers go through engine messages, as on a phone.
struct FakePushPlugin {
    // Created with the fake itself, so a test can reach the object before Register has made it
    // available to the code under test.
    std::shared_ptr<engine::PluginObject> manager =
        std::make_shared<engine::PluginObject>(bfn::AndroidRemotePushNotifications::PluginClassName);
    int tokenRequests = 0;
    std::vector<bool> focusCalls;
    std::optional<std::string> lastIntent;

    // The handlers keep a pointer to this fake, so it must stay at its address and outlive any
    // call made through the plug-in. Fill in lastIntent at any time: it is read when the method is
    // called, not when it is registered.
    void Register() {
        manager->Method("onApplicationFocus", [this](const engine::PluginArgs& args) {
            focusCalls.push_back(std::get<bool>(args.at(0)));
            return engine::PluginValue{};
        });
        manager->Method("requestToken", [this](const engine::PluginArgs&) {
            // Only counts the request; no token follows by itself, so a test controls when, or
            // whether, one arrives.
            ++tokenRequests;
            return engine::PluginValue{};
        });
        manager->Method("getLastNotificationIntent", [this](const engine::PluginArgs&) {
            // With no intent set, an empty plug-in value is returned, the same value the methods
            // without a result give.
            return lastIntent ? engine::PluginValue(*lastIntent) : engine::PluginValue{};
        });
        engine::PluginClass definition;
        // The lambda holds its own shared pointer to the manager, so each getInstance call returns
        // one and the same object and its recorded calls end up in one place.
        definition.StaticMethod("getInstance", [object = manager](const engine::PluginArgs&) {
            return engine::PluginValue(object);
        });
        engine::PlatformPlugins::RegisterClass(bfn::AndroidRemotePushNotifications::PluginClassName,
                                               std::move(definition));
    }
};

// App information with the ids and the environment of the test's.
class FakeAppInfo final : public app_info_test::SettableAppInfo {
public:
    // The ids match those of the proxy fake above, so expectations read the same whichever of the
    // two a test uses.
    FakeAppInfo() {
        installId = "install-1";
        buildVariant = "release";
        appId = "app-1";
    }
};

using lifecycle_test::ScriptedLifecycleEvents;

}  // namespace notifications_test
