/*
 * Test doubles for the host side of the ads module, plus a helper that builds a configuration from
 * JSON. FakeProxy is the hub: it hands out the fake remote configuration, advertising id and
 * analytics objects it owns, and records the revenue and crash metadata reported to it. Tests set
 * public fields or raise the public events to drive the code, then read the recorded lists.
 * ScriptedAdProvider plays the ad network, while SilentAdManager serves code that merely needs
 * some manager to talk to.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/json/json.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/ads/core/ad_provider.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"

namespace bfn_test {

// An ad manager that has nothing and refuses everything.
class SilentAdManager final : public bfn::IAdManager {
public:
    // The task is already finished with false, so a caller waiting on it goes on at once and sees
    // a failed start.
    engine::Task<bool> Init() override { return engine::Task<bool>::FromResult(false); }
    bool Initialized() const override { return false; }
    // Refers to the stats member of this object, so the reference lasts only as long as the
    // manager, and writes through it can be read back by the test.
    bfn::AdStats& Stats() override { return stats; }
    std::shared_ptr<bfn::AdsConfig> Config() const override { return nullptr; }
    bool IsShowingAd() const override { return false; }
    bool IsShowingBanner() const override { return false; }
    // Registered callbacks are dropped, here and for restrictions, so they are never invoked.
    void RegisterCustomCounter(const std::string&, CustomCounter) override {}
    void UnregisterCustomCounter(const std::string&) override {}
    void RegisterCustomInterstitialRestriction(const std::string&, InterstitialRestriction) override {}
    void UnregisterCustomInterstitialRestriction(const std::string&) override {}
    bool HasCachedInterstitial() const override { return false; }
    void RequestInterstitial() override {}
    bfn::AdShowResult ShowInterstitial(const std::string&) override { return bfn::AdShowResult::Fail(); }
    std::shared_ptr<bfn::IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string&) override {
        return nullptr;
    }
    bool HasCachedRewardedVideo() const override { return false; }
    void RequestRewardedVideo() override {}
    bfn::AdShowResult ShowRewardedVideo(const std::string&) override { return bfn::AdShowResult::Fail(); }
    std::shared_ptr<bfn::IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string&) override { return nullptr; }
    void ShowBanner() override {}
    void HideBanner() override {}
    bfn::BannerType GetBannerType() const override { return bfn::BannerType::Banner; }
    void ShowDebugScreen() override {}
    bool DebugLogsEnabled() const override { return false; }
    void SetDebugLogsEnabled(bool) override {}
    void ShowMediationDebugger() override {}

    bfn::AdStats stats;
};

// Counts events by name in memory; a test can read or preset the map directly.
class RecordingEventCounter final : public bfn::IEventCounter {
public:
    // The map creates a missing entry at 0, so the first increment gives 1.
    void IncrementCount(const std::string& eventName) override { ++counts[eventName]; }
    // For an unknown name this writes 0 to count and returns false, while a name stored with 0
    // returns true. It uses find, so that asking about a name doesn't add it.
    bool TryGetEventCount(const std::string& eventName, std::int32_t& count) override {
        const auto it = counts.find(eventName);
        count = it == counts.end() ? 0 : it->second;
        return it != counts.end();
    }
    void SetEventCount(const std::string& eventName, std::int32_t count) override { counts[eventName] = count; }
    std::map<std::string, std::int32_t> counts;
};

// Keeps every event it is sent.
class RecordingAnalytics final : public bfn::IAnalytics {
public:
    std::shared_ptr<bfn::IEventCounter> EventCounter() override { return counter; }
    void Init() override {}
    // Keeps the shared pointer rather than a copy, so a change made to the event after sending
    // shows up in the record too.
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override { events.push_back(event); }
    void AddDecorators(const bfn::HandlerList<bfn::IAnalyticsDecorator>&, const std::vector<std::string>&) override {}
    void AddSinks(const bfn::HandlerList<bfn::IAnalyticsSink>&, const std::vector<std::string>&) override {}
    void AddPreprocessors(const bfn::HandlerList<bfn::IAnalyticsPreprocessor>&, const std::vector<std::string>&) override {}
    void AddPostprocessors(const bfn::HandlerList<bfn::IAnalyticsPostprocessor>&, const std::vector<std::string>&) override {}

    // The events of that name, in the order sent.
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> Named(const std::string& name) const {
        // Reads the list without consuming it, so the same name can be asked for again; no match
        // gives an empty vector.
        std::vector<std::shared_ptr<bfn::AnalyticsEvent>> out;
        for (const auto& event : events)
            if (event->Name == name) out.push_back(event);
        return out;
    }

    std::shared_ptr<RecordingEventCounter> counter = std::make_shared<RecordingEventCounter>();
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> events;
};

// Reads an ads configuration as remote configuration would.
inline std::shared_ptr<bfn::AdsConfig> AdsConfigFrom(const std::string& json) {
    // Starts from a default-constructed record, so members missing from the JSON keep their
    // defaults. Parse and type errors are not caught and reach the test as exceptions.
    auto config = std::make_shared<bfn::AdsConfig>();
    engine::FromJson(engine::ParseJson(json), *config);
    return config;
}

// Holds one record that the test swaps through Apply. Handlers get no arguments and have to ask
// AdsConfig for the new record.
class FakeRemoteConfigProxy final : public bfn::IRemoteConfigProxy {
public:
    engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) override {
        return updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { updated.Remove(token); }
    // Stays pending until the first Apply, so a test can also cover the time before a fetch has
    // finished.
    engine::Task<> FetchingTask() override { return fetched.GetTask(); }
    std::shared_ptr<bfn::AdsConfig> AdsConfig() override { return config; }

    // A fetch is applied with this record (none: no record).
    void Apply(std::shared_ptr<bfn::AdsConfig> record) {
        // The record is stored before the event is raised, because handlers read it back during
        // the call; the other way round they would see the previous one.
        config = std::move(record);
        updated.Raise();
        // The Try form lets Apply run many times: the first call completes the task, later ones
        // leave it completed.
        fetched.TrySetResult();
    }

    // Null until set. Assigning it directly changes the record without raising the event or
    // finishing the fetch, which suits setup before Init.
    std::shared_ptr<bfn::AdsConfig> config;
    engine::Event<> updated;
    engine::TaskCompletionSource<> fetched;
};

class FakeIDFAProxy final : public bfn::IIDFAProxy {
public:
    engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) override {
        return updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { updated.Remove(token); }
    // Takes the id as it is at the time of the call; a later change to the field doesn't reach a
    // task already handed out.
    engine::Task<std::string> Get() override { return engine::Task<std::string>::FromResult(advertisingId); }
    std::string Status() override { return status; }
    // Only counts the request. The status stays as it was and no update is raised, so a test that
    // wants an answer from the user sets the status and raises the event itself.
    engine::Task<> RequestAuthorization() override {
        ++authorizationRequests;
        return engine::Task<>::CompletedTask();
    }
    engine::Event<> updated;
    std::string advertisingId = "id";
    std::string status = "NotDetermined";
    int authorizationRequests = 0;
};

// The host as an ads test sets it up, with what the module told it.
class FakeProxy final : public bfn::IProxy {
public:
    // One TrackAdRevenue call, with fields in the same order as that method's parameters. Five of
    // them are strings, so swapping two would still compile and mix up the values.
    struct Revenue {
        engine::Decimal revenue;
        std::string currency, mediation, network, adUnitId, adType;
    };

    engine::NewSubscription AddSessionStartedHandler(SessionStartedHandler handler) override {
        return sessionStarted.Add(std::move(handler));
    }
    void RemoveSessionStartedHandler(engine::EventToken token) override { sessionStarted.Remove(token); }
    engine::NewSubscription AddApplicationPausedHandler(ApplicationPausedHandler handler) override {
        return applicationPaused.Add(std::move(handler));
    }
    void RemoveApplicationPausedHandler(engine::EventToken token) override { applicationPaused.Remove(token); }
    bool FirstStartup() override { return firstStartup; }
    std::optional<std::string> AppId() override { return "app"; }
    std::optional<std::string> GameServerExternalId() override { return std::nullopt; }
    float TotalPauseTime() override { return totalPauseTime; }
    bool DebugMode() override { return debugMode; }
    bool ProductionServerEnvironment() override { return productionServerEnvironment; }
    // Returns the same object on every call, so handlers added by the module are the ones that the
    // test's Apply reaches.
    std::shared_ptr<bfn::IRemoteConfigProxy> RemoteConfig() override { return remoteConfig; }
    std::shared_ptr<bfn::IAnalytics> Analytics() override {
        // Once a pipeline is set, events go to it and the recording analytics no longer sees them
        // through this proxy.
        return pipeline ? pipeline : std::static_pointer_cast<bfn::IAnalytics>(analytics);
    }
    std::shared_ptr<bfn::IIDFAProxy> IDFA() override { return idfa; }
    float LifetimeSessionLength(bool) override { return 0.0f; }
    void SetCrashMetadata(const std::string& key, const std::string& value) override {
        // Appended rather than overwritten, so setting a key twice leaves two entries in call
        // order.
        crashMetadata.emplace_back(key, value);
    }
    void TrackAdRevenue(const engine::Decimal& revenue, const std::string& currency, const std::string& mediation,
                        const std::string& network, const std::string& adUnitId, const std::string& adType) override {
        revenues.push_back({revenue, currency, mediation, network, adUnitId, adType});
    }
    engine::Task<std::optional<std::string>> DownloadFile(const std::string& url) override {
        // Without a downloader the answer is a finished task holding no value, not an exception.
        if (fileDownloader) return fileDownloader->Download(url);
        return engine::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }

    bool firstStartup = false;
    bool debugMode = false;
    bool productionServerEnvironment = true;
    float totalPauseTime = 0.0f;
    engine::Event<> sessionStarted;
    engine::Event<bool, float> applicationPaused;
    std::shared_ptr<FakeRemoteConfigProxy> remoteConfig = std::make_shared<FakeRemoteConfigProxy>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // A real pipeline, for tests that follow events through it; it then
    // stands in for `analytics`.
    std::shared_ptr<bfn::IAnalytics> pipeline;
    std::shared_ptr<FakeIDFAProxy> idfa = std::make_shared<FakeIDFAProxy>();
    std::vector<std::pair<std::string, std::string>> crashMetadata;
    std::vector<Revenue> revenues;
    // Serves DownloadFile when set; without one nothing can be had.
    std::shared_ptr<bfn::IFileDownloader> fileDownloader;
};

// A provider whose bring-up and answers the test decides, and which keeps
// every call it was given.
class ScriptedAdProvider final : public bfn::AdProvider {
public:
    // Inside the initializer the name in std::move is the parameter, not the member; it is moved
    // from, so nothing after this should read the parameter.
    explicit ScriptedAdProvider(std::string name) : name(std::move(name)) {}

    std::string Name() const override { return name; }
    // The call is recorded before the possible throw, so a refused start still shows in the list.
    // The exception leaves the function directly instead of arriving as a failed task, and neither
    // the base Init nor SetInitialized runs.
    engine::Task<> Init(bfn::AdManager& manager) override {
        calls.push_back("Init");
        if (throwOnInit) throw std::runtime_error("network refused");
        // The base class's task is kept and returned, but the provider already counts as
        // initialized when this returns.
        auto base = bfn::AdProvider::Init(manager);
        SetInitialized(true);
        return base;
    }
    // Only the id is recorded; the floor and the settings are ignored. No load result is reported
    // from here either.
    void RequestInterstitial(const std::string& id, float, std::shared_ptr<bfn::IAdUnitSettings>) override {
        calls.push_back("RequestInterstitial " + id);
    }
    void ShowInterstitial(const std::string& id, ShowCallback callback) override {
        // Recorded before the callback runs, so calls the callback makes on this provider come
        // after it in the list. The callback runs before this method returns, and an empty one is
        // skipped.
        calls.push_back("ShowInterstitial " + id);
        if (callback) callback();
    }
    void RequestRewardedVideo(const std::string& id, float, std::shared_ptr<bfn::IAdUnitSettings>) override {
        calls.push_back("RequestRewardedVideo " + id);
    }
    void ShowRewardedVideo(const std::string& id, RewardedShowCallback callback) override {
        calls.push_back("ShowRewardedVideo " + id);
        // True is passed every time, so this provider has no path for a video that ends with
        // false.
        if (callback) callback(true);
    }
    void ShowBanner(bfn::BannerPosition position, float cpmFloor) override {
        // The position is written as its number, so a top banner gives "ShowBanner 1 " followed by
        // the floor as text.
        calls.push_back("ShowBanner " + std::to_string(static_cast<int>(position)) + " " +
                        engine::FormatInvariant(cpmFloor));
    }
    void HideBanner() override { calls.push_back("HideBanner"); }

    std::string name;
    bool throwOnInit = false;
    // One entry per call in the order made, with the arguments joined by spaces, so a test can
    // compare the whole sequence at once.
    std::vector<std::string> calls;
};

}  // namespace bfn_test
