/*
 * Checks that HostProxy carries pause time, remote configuration, the advertising id, session data
 * and crash keys from the host's services to the ads code. Each service is a small fake that
 * records calls or raises events on demand. A test builds the proxy over them, changes a fake or
 * raises its event, and then reads the result through the proxy. The fakes stay reachable as
 * fixture members, so their state can change after the proxy is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/host_proxy.h"
#include "sdk/core/remote_config/remote_config_registry.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/analytics/pipeline/session_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using session_test::ManualUtcClock;
using session_test::ScriptedLifecycleEvents;

// Remote configuration holding at most an ads record, announcing updates.
class AdsRemoteConfig final : public bfn::IRemoteConfigProvider {
public:
    // Stays pending until a test completes the source, which lets the fetch be seen both before
    // and after it finishes.
    engine::Task<> FetchedConfigAppliedTask() override { return applied.GetTask(); }
    void Initialize() override {}
    bfn::ConfigRecord GetConfig(const std::type_info& type) override {
        // A record is returned just for the ads type and just when a test has set one. In other
        // cases the empty ConfigRecord stands for no record.
        return type == typeid(bfn::AdsConfig) && config ? bfn::MakeConfigRecord(config) : bfn::ConfigRecord{};
    }
    void HandleFetchedConfig(std::optional<std::string>) override {}
    engine::NewSubscription AddConfigFetchedHandler(ConfigFetchedHandler) override { return {}; }
    void RemoveConfigFetchedHandler(engine::EventToken) override {}
    // This handler is really stored, unlike those of the neighbouring events, whose Add methods
    // return an empty subscription and can never fire.
    engine::NewSubscription AddConfigUpdatedHandler(ConfigUpdatedHandler handler) override {
        return updated.Add(std::move(handler));
    }
    void RemoveConfigUpdatedHandler(engine::EventToken token) override { updated.Remove(token); }
    void ApplyFetchedConfig() override {}
    engine::NewSubscription AddConfigUpdatedForTypeHandler(ConfigUpdatedForTypeHandler) override { return {}; }
    void RemoveConfigUpdatedForTypeHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener>) override {}

    std::shared_ptr<bfn::AdsConfig> config;
    engine::Event<> updated;
    engine::TaskCompletionSource<> applied;
};

// Gives a different id for each way of asking, \"stored\" or \"fetched\", so a test can tell which
// call the proxy made.
class RecordingAdvertisingIdManager final : public bfn::IAdvertisingIdManager {
public:
    engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler handler) override {
        return changed.Add(std::move(handler));
    }
    void RemoveAdvertisingIdChangedHandler(engine::EventToken token) override { changed.Remove(token); }
    std::string AdvertisingId() const override { return "stored"; }
    bfn::AuthorizationStatus Status() const override { return status; }
    engine::Task<bfn::AuthorizationStatus> Authorize() override {
        ++authorizations;
        // The answer differs from the status field, which stays Restricted, so the result of
        // asking and the current status cannot be confused.
        return engine::Task<bfn::AuthorizationStatus>::FromResult(bfn::AuthorizationStatus::Denied);
    }
    engine::Task<std::string> FetchAdvertisingId(int timeout, bool trigger) override {
        // Both arguments are kept, because the proxy chooses them itself and the test checks its
        // choice.
        fetches.push_back({timeout, trigger});
        return engine::Task<std::string>::FromResult("fetched");
    }
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IAdvertisingIdAnalyticsEventListener>) override {}

    engine::Event<const std::string&> changed;
    bfn::AuthorizationStatus status = bfn::AuthorizationStatus::Restricted;
    std::vector<std::pair<int, bool>> fetches;
    int authorizations = 0;
};

class RecordingCrashlytics final : public bfn::ICrashlytics {
public:
    void SetMetadata(const std::string& key, const std::string& value) override { pairs.emplace_back(key, value); }
    std::vector<std::pair<std::string, std::string>> pairs;
};

// Reports fixed durations and raises the started event alone. Handlers for ended and resumed
// sessions are dropped.
class FixedSession final : public bfn::ISessionInfoProvider {
public:
    engine::NewSubscription AddSessionStartedHandler(SessionEventHandler handler) override {
        return started.Add(std::move(handler));
    }
    void RemoveSessionStartedHandler(engine::EventToken token) override { started.Remove(token); }
    engine::NewSubscription AddSessionEndedHandler(SessionEventHandler) override { return {}; }
    void RemoveSessionEndedHandler(engine::EventToken) override {}
    engine::NewSubscription AddSessionResumedHandler(SessionEventHandler) override { return {}; }
    void RemoveSessionResumedHandler(engine::EventToken) override {}
    std::int32_t SessionId() const override { return 1; }
    engine::DateTime SessionStartTime() const override { return {}; }
    TimeSpan SessionDuration() const override { return {}; }
    TimeSpan SessionLastBreakDuration() const override { return {}; }
    TimeSpan SessionTotalBreakDuration() const override { return {}; }
    // Chosen with the break below so that the two ways of counting differ: 500 s with breaks and
    // 500 - 120 = 380 s without.
    TimeSpan LifetimeSessionDuration() const override { return std::chrono::seconds(500); }
    TimeSpan LifetimeSessionBreakDuration() const override { return std::chrono::seconds(120); }

    engine::Event<> started;
};

class HostProxyTest : public lexiburst::test::EngineTest {
protected:
    std::unique_ptr<bfn::HostProxy> MakeProxy() {
        // Two services are passed as null, so the proxy must work without them. The lifecycle and
        // the clock are plain fixture members, which outlive the proxy a test holds locally.
        return std::make_unique<bfn::HostProxy>(remoteConfig, nullptr, lifecycle, advertisingId, crashlytics, session,
                                                nullptr, analytics, clock);
    }

    std::shared_ptr<AdsRemoteConfig> remoteConfig = std::make_shared<AdsRemoteConfig>();
    ScriptedLifecycleEvents lifecycle;
    std::shared_ptr<RecordingAdvertisingIdManager> advertisingId = std::make_shared<RecordingAdvertisingIdManager>();
    std::shared_ptr<RecordingCrashlytics> crashlytics = std::make_shared<RecordingCrashlytics>();
    std::shared_ptr<FixedSession> session = std::make_shared<FixedSession>();
    std::shared_ptr<bfn_test::RecordingAnalytics> analytics = std::make_shared<bfn_test::RecordingAnalytics>();
    ManualUtcClock clock;
};

TEST_F(HostProxyTest, APauseCountsWhileItRunsAndIsAddedOnResume) {
    auto proxy = MakeProxy();
    std::vector<std::string> seen;
    // The handler reads the total from inside the callback, which fixes what a listener sees at
    // that moment and not just afterwards.
    proxy->AddApplicationPausedHandler([&](bool pause, float duration) {
        seen.push_back(std::string(pause ? "pause" : "resume") + " duration " + std::to_string(duration) + " total " +
                       std::to_string(static_cast<int>(proxy->TotalPauseTime())));
    });
    lifecycle.pause.Raise(true);
    clock.Advance(10);
    EXPECT_FLOAT_EQ(proxy->TotalPauseTime(), 10.0f) << "the running pause already counts";
    clock.Advance(20);
    lifecycle.pause.Raise(false);
    // The 10 s before the reading above and the 20 s after it make one pause of 30 s. Reading the
    // total midway must not split or double it.
    EXPECT_FLOAT_EQ(proxy->TotalPauseTime(), 30.0f);
    clock.Advance(5);
    EXPECT_FLOAT_EQ(proxy->TotalPauseTime(), 30.0f) << "time in the foreground is not paused time";
    // Listeners run before the clock moves and always see duration 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"pause duration 0.000000 total 0", "resume duration 0.000000 total 30"}));
}

TEST_F(HostProxyTest, ASecondPauseReportKeepsTheFirstStart) {
    auto proxy = MakeProxy();
    lifecycle.pause.Raise(true);
    clock.Advance(10);
    // Arrives 10 s into the pause. If it restarted the pause, the total would end at 20 instead of
    // 30.
    lifecycle.pause.Raise(true);
    clock.Advance(20);
    lifecycle.pause.Raise(false);
    EXPECT_FLOAT_EQ(proxy->TotalPauseTime(), 30.0f) << "no paused second is lost";
    lifecycle.pause.Raise(false);
    EXPECT_FLOAT_EQ(proxy->TotalPauseTime(), 30.0f) << "a resume without a pause adds nothing";
}

TEST_F(HostProxyTest, TheAdsRecordIsRegisteredNotRequiredAndReadWhenThere) {
    auto proxy = MakeProxy();
    // The definition is looked up by type and not by key, the same way GetConfig is asked for the
    // record.
    const bfn::RemoteConfigDefinition* definition = bfn::RemoteConfigRegistry::Find(typeid(bfn::AdsConfig));
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->Key, "ad_remote_config");
    EXPECT_FALSE(definition->IsRequired);

    // This null must not stick: the same call has to return the record once one is set and the
    // update is raised.
    EXPECT_EQ(proxy->RemoteConfig()->AdsConfig(), nullptr) << "no record under the key";
    int updates = 0;
    proxy->RemoteConfig()->AddUpdatedHandler([&] { ++updates; });
    // The record is set before the event is raised, so a listener that reads it during the update
    // finds the new one.
    remoteConfig->config = bfn_test::AdsConfigFrom(R"({"mediation": "dummy"})");
    remoteConfig->updated.Raise();
    EXPECT_EQ(updates, 1);
    ASSERT_NE(proxy->RemoteConfig()->AdsConfig(), nullptr);
    EXPECT_EQ(proxy->RemoteConfig()->AdsConfig()->Mediation(), "dummy");

    auto fetching = proxy->RemoteConfig()->FetchingTask();
    // The task must follow the provider's own applied task and not count as done merely because a
    // record is already there.
    EXPECT_FALSE(fetching.IsCompleted());
    remoteConfig->applied.SetResult();
    EXPECT_TRUE(fetching.IsCompleted());
}

TEST_F(HostProxyTest, WithoutARecordTheConfigManagerUsesTheDefaults) {
    // The unique pointer turns into a shared one, because the manager takes its proxy as a shared
    // pointer to the interface.
    std::shared_ptr<bfn::IProxy> proxy = MakeProxy();
    bfn::AdManager manager(proxy);
    manager.ConfigManager().Init();
    // The proxy has no record to give, yet Init must leave a usable config. Its mediation is unset
    // and its prefetch delay has the default of 10.
    ASSERT_NE(manager.Config(), nullptr);
    EXPECT_EQ(manager.Config()->Mediation(), std::nullopt);
    EXPECT_FLOAT_EQ(manager.Config()->RewardedVideoPrefetchDelay, 10.0f);
}

TEST_F(HostProxyTest, TheAdvertisingIdPassesThrough) {
    auto proxy = MakeProxy();
    int updates = 0;
    proxy->IDFA()->AddUpdatedHandler([&] { ++updates; });
    advertisingId->changed.Raise("new-id");
    EXPECT_EQ(updates, 1);

    auto id = proxy->IDFA()->Get();
    ASSERT_TRUE(id.IsCompleted());
    // The id comes from a fetch and not from AdvertisingId, which would have given \"stored\".
    EXPECT_EQ(id.GetResult(), "fetched");
    // One Get makes exactly one fetch, with a timeout of 10000 and the trigger flag set.
    EXPECT_EQ(advertisingId->fetches, (std::vector<std::pair<int, bool>>{{10000, true}}));
    // The proxy gives the status as text, the name of the enum value.
    EXPECT_EQ(proxy->IDFA()->Status(), "Restricted");
    auto authorization = proxy->IDFA()->RequestAuthorization();
    EXPECT_TRUE(authorization.IsCompleted());
    EXPECT_EQ(advertisingId->authorizations, 1);
}

TEST_F(HostProxyTest, SessionsCrashKeysAndLifetimePassThrough) {
    auto proxy = MakeProxy();
    int sessions = 0;
    proxy->AddSessionStartedHandler([&] { ++sessions; });
    session->started.Raise();
    EXPECT_EQ(sessions, 1);
    // The flag says whether breaks are included: true gives the full 500 s, false takes off the
    // 120 s of breaks.
    EXPECT_FLOAT_EQ(proxy->LifetimeSessionLength(true), 500.0f);
    EXPECT_FLOAT_EQ(proxy->LifetimeSessionLength(false), 380.0f);
    proxy->SetCrashMetadata("ad_type", "banner");
    EXPECT_EQ(crashlytics->pairs, (std::vector<std::pair<std::string, std::string>>{{"ad_type", "banner"}}));
    // Compares pointers: the proxy hands on the same analytics object it was given.
    EXPECT_EQ(proxy->Analytics(), analytics);
    auto download = proxy->DownloadFile("https://example.invalid/a.mp4");
    // The task must be complete at once with an empty result, so a caller waiting for the file
    // does not hang.
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ(download.GetResult(), std::nullopt) << "no downloader, no file";
}

}  // namespace
