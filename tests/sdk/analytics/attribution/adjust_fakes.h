#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "sdk/analytics/attribution/adjust_api.h"
#include "sdk/analytics/attribution/adjust_remote_config.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "tests/sdk/engagement/notifications/push_notifications_stub.h"
#include "sdk/engagement/notifications/push_notifications_composer.h"

// A recording Adjust back-end and the host services the attribution module
// reads, for its tests.
namespace attribution_test {

// Every call in order, as text: "InitSdk", "AddGlobalCallbackParameter(key,
// value)", "GetAdid", "SetPushToken(token)", "TrackEvent(token)",
// "TrackAdRevenue(source)", "ProcessAndResolveDeeplink(url)". Callbacks are
// kept, and fire only when the test fires them.
class RecordingAdjustApi final : public bfn::IAdjustApi {
public:
    void InitSdk(const bfn::AdjustSdkConfig& config) override {
        calls.push_back("InitSdk");
        configs.push_back(config);
    }
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override {
        calls.push_back("AddGlobalCallbackParameter(" + key + ", " + value + ")");
    }
    void GetAdid(AdidCallback callback) override {
        calls.push_back("GetAdid");
        adidCallbacks.push_back(std::move(callback));
    }
    void SetPushToken(const std::string& pushToken) override { calls.push_back("SetPushToken(" + pushToken + ")"); }
    void TrackEvent(const bfn::AdjustEvent& adjustEvent) override {
        calls.push_back("TrackEvent(" + adjustEvent.EventToken + ")");
        events.push_back(adjustEvent);
    }
    void TrackAdRevenue(const bfn::AdjustAdRevenue& adRevenue) override {
        calls.push_back("TrackAdRevenue(" + adRevenue.Source + ")");
        adRevenues.push_back(adRevenue);
    }
    void ProcessAndResolveDeeplink(const bfn::AdjustDeeplink& deeplink, ResolvedDeeplinkCallback callback) override {
        calls.push_back("ProcessAndResolveDeeplink(" + deeplink.Deeplink + ")");
        deeplinkCallbacks.push_back(std::move(callback));
    }

    // The attribution callback of the last start.
    void FireAttribution(const bfn::AdjustAttribution& attribution) const {
        configs.back().AttributionChangedDelegate(attribution);
    }
    void FireAdid(const std::string& adid) const {
        for (const auto& callback : adidCallbacks) callback(adid);
    }
    void ResolveLink(std::size_t request, const std::string& link) const { deeplinkCallbacks.at(request)(link); }

    std::vector<std::string> calls;
    std::vector<bfn::AdjustSdkConfig> configs;
    std::vector<bfn::AdjustEvent> events;
    std::vector<bfn::AdjustAdRevenue> adRevenues;
    std::vector<AdidCallback> adidCallbacks;
    std::vector<ResolvedDeeplinkCallback> deeplinkCallbacks;
};

// A device whose push token the test sets; nothing else is used.
class TokenPushNotifications final : public ::test::PushNotificationsStub {
public:
    void SetupCategories(const std::vector<bfn::CategoryRequest>&) override {}
    std::vector<std::string> ScheduleNotification(const bfn::NotificationRequest&,
                                                  const bfn::NotificationTimeRequest&) override {
        return {};
    }
    void Cancel(const std::string&) override {}
    void CancelAll() override {}
    std::optional<std::string> PushToken() const override { return token; }
    using bfn::IPushNotifications::ScheduleNotification;

    std::optional<std::string> token;
};

// A token map as remote configuration reads it from its document.
inline std::shared_ptr<bfn::AdjustRemoteConfig> RemoteConfigFrom(const std::string& json) {
    auto config = std::make_shared<bfn::AdjustRemoteConfig>();
    engine::FromJson(engine::ParseJson(json), *config);
    return config;
}

// Makes `root` the resource root with the settings asset holding `data`
// (the asset's "_data" member), or with no asset when `data` is none.
// Where a test packages the build's Adjust settings: beside its own data
// folder, so test processes run side by side never rewrite each other's.
inline std::filesystem::path SettingsRoot(const std::filesystem::path& dataDir) {
    return dataDir.parent_path() / (dataDir.filename().string() + "-attribution-resources");
}

inline void PackageSettings(const std::filesystem::path& root, const std::optional<std::string>& data) {
    std::filesystem::create_directories(root);
    std::filesystem::remove(root / "AdjustConfig.json");
    if (data) std::ofstream(root / "AdjustConfig.json") << "{\"_data\": " << *data << "}";
    engine::Resources::SetRoot(root);
}

}  // namespace attribution_test
