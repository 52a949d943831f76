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
#include "sdk/engagement/notifications/android_notification_center.h"
#include "sdk/engagement/notifications/push_notifications_proxy.h"
#include "sdk/engagement/notifications/remote_push_notifications.h"

namespace notifications_test {

// The phone's notifications package, recording what it is asked.
class FakeNotificationCenter final : public bfn::IAndroidNotificationCenter {
public:
    struct Sent {
        bfn::AndroidNotification notification;
        std::string channel;
        std::int32_t id;
    };
    class Request final : public bfn::IAndroidPermissionRequest {
    public:
        bfn::AndroidPermissionStatus Status() const override { return status; }
        bfn::AndroidPermissionStatus status = bfn::AndroidPermissionStatus::RequestPending;
    };

    void RegisterNotificationChannel(const bfn::AndroidNotificationChannel& channel) override {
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
    std::optional<bfn::AndroidNotificationIntentData> GetLastNotificationIntent() override { return lastIntent; }
    engine::NewSubscription AddNotificationReceivedHandler(
        std::function<void(const bfn::AndroidNotificationIntentData&)> handler) override {
        return received.Add(std::move(handler));
    }
    void RemoveNotificationReceivedHandler(engine::EventToken token) override { received.Remove(token); }
    bfn::AndroidPermissionStatus UserPermissionToPost() override { return permission; }
    std::shared_ptr<bfn::IAndroidPermissionRequest> RequestPermission() override {
        ++requestCount;
        return request;
    }

    // A notification of that id and channel, with intent data when given.
    static bfn::AndroidNotificationIntentData Notification(std::int32_t id, std::string channel = "c",
                                                           std::optional<std::string> intentData = std::nullopt) {
        bfn::AndroidNotificationIntentData data;
        data.Id = id;
        data.Channel = std::move(channel);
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

    std::shared_ptr<bfn::IPushNotificationsData> data = std::make_shared<bfn::HostPushNotificationsData>();
    std::vector<Submission> submissions;
    int saveCount = 0;
    engine::Event<bool> focus;
    engine::Event<float> update;
};

// The push plug-in's manager: counts token requests and hands out the last
// intent the test set. Answers go through engine messages, as on a phone.
struct FakePushPlugin {
    std::shared_ptr<engine::PluginObject> manager =
        std::make_shared<engine::PluginObject>(bfn::AndroidRemotePushNotifications::PluginClassName);
    int tokenRequests = 0;
    std::vector<bool> focusCalls;
    std::optional<std::string> lastIntent;

    void Register() {
        manager->Method("onApplicationFocus", [this](const engine::PluginArgs& args) {
            focusCalls.push_back(std::get<bool>(args.at(0)));
            return engine::PluginValue{};
        });
        manager->Method("requestToken", [this](const engine::PluginArgs&) {
            ++tokenRequests;
            return engine::PluginValue{};
        });
        manager->Method("getLastNotificationIntent", [this](const engine::PluginArgs&) {
            return lastIntent ? engine::PluginValue(*lastIntent) : engine::PluginValue{};
        });
        engine::PluginClass definition;
        definition.StaticMethod("getInstance", [object = manager](const engine::PluginArgs&) {
            return engine::PluginValue(object);
        });
        engine::PlatformPlugins::RegisterClass(bfn::AndroidRemotePushNotifications::PluginClassName,
                                               std::move(definition));
    }
};

// App information with the ids and the environment of the test's.
class FakeAppInfo final : public bfn::IAppInfoProvider {
public:
    bool IsDebugMode() override { return false; }
    std::shared_ptr<bfn::UpdateRequest> UpdateRequest() const override { return nullptr; }
    std::shared_ptr<bfn::AccountInfo> AccountInfo() const override { return nullptr; }
    engine::DateTime InstallDate() const override { return engine::DateTime::UnixEpoch(); }
    std::int32_t AppStartCount() const override { return 1; }
    bool FirstStartup() const override { return true; }
    bfn::SemanticVersion AppVersion() const override { return bfn::SemanticVersion("1.0.0"); }
    bfn::SemanticVersion PreviousAppVersion() const override { return bfn::SemanticVersion("1.0.0"); }
    std::string BuildNumber() const override { return "1"; }
    std::string OperatingSystem() const override { return "Linux"; }
    std::string Idfv() const override { return ""; }
    std::string AdvertisingId() const override { return bfn::AdvertisingIdConstants::ZeroAdvertisingId; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::optional<std::string> InstallId() const override { return "install-1"; }
    std::optional<std::string> ExternalId() const override { return std::nullopt; }
    std::optional<std::string> BuildVariant() const override { return "release"; }
    std::optional<std::string> AppId() const override { return "app-1"; }
    std::optional<std::string> GameRuntimeUri() const override { return std::nullopt; }
    std::optional<std::string> SignatureKey() const override { return std::nullopt; }
    std::optional<std::string> GameServerToken() const override { return std::nullopt; }
    bfn::Environment Environment() const override { return environment; }
    std::optional<std::string> GetGameRuntimeUri(bfn::Environment) const override { return std::nullopt; }
    std::optional<std::string> GetBaseUri(bfn::Environment) const override { return std::nullopt; }
    void SetGameServerToken(std::optional<std::string>) override {}
    void SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest>) override {}
    void SetAccountInfo(std::shared_ptr<bfn::AccountInfo>) override {}

    bfn::Environment environment = bfn::Environment::Production;
};

// Focus and frame events the test raises.
class FakeLifecycle final : public bfn::ILifecycleEvents {
public:
    engine::NewSubscription AddApplicationPauseHandler(bfn::ApplicationPauseEventHandler handler) override {
        return pause.Add(std::move(handler));
    }
    void RemoveApplicationPauseHandler(engine::EventToken token) override { pause.Remove(token); }
    engine::NewSubscription AddApplicationFocusHandler(bfn::ApplicationFocusEventHandler handler) override {
        return focus.Add(std::move(handler));
    }
    void RemoveApplicationFocusHandler(engine::EventToken token) override { focus.Remove(token); }
    engine::NewSubscription AddUpdateHandler(bfn::UpdateEventHandler handler) override {
        return update.Add(std::move(handler));
    }
    void RemoveUpdateHandler(engine::EventToken token) override { update.Remove(token); }
    engine::Task<bool> AsyncYieldInstruction(bfn::YieldInstruction) override { return engine::Task<bool>::FromResult(true); }

    engine::Event<bool> pause;
    engine::Event<bool> focus;
    engine::Event<float> update;
};

}  // namespace notifications_test
