#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tasks/task_completion_source.h"
#include "host_bridge/host/builder.h"
#include "host_bridge/host/host.h"
#include "host_bridge/host/host_builder.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/engagement/notifications/push_notifications_stub.h"
#include "tests/support/recording_haptic_feedback.h"

namespace lexiburst::test {

// The game server the host's session is pointed at, given as the run's
// settings give it: the server address and signing key of both
// environments, in place while the composers are built and put back after,
// so nothing the developer's shell sets reaches a test.
struct HostGameServer {
    std::string url;
    std::optional<std::string> signatureKey;
};

// What the host's start-up time plug-in answers for the manual mark, in ms.
inline constexpr std::int64_t HostStartupMs = 1200;

// A loopback port nothing listens on: each attempt fails at once, no name
// server is asked, and the session retries on its backoff.
HostGameServer RefusedGameServer();

// Puts the server in the run's settings for its lifetime, then what they
// held before back; for tests that build the host's composers themselves.
class ScopedHostGameServer {
public:
    explicit ScopedHostGameServer(const HostGameServer& server);
    ~ScopedHostGameServer();
    ScopedHostGameServer(const ScopedHostGameServer&) = delete;
    ScopedHostGameServer& operator=(const ScopedHostGameServer&) = delete;

private:
    static void Put(const char* name, const std::optional<std::string>& value);
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

// A host builder in the scene whose bring-up builds the real composers and
// then lets the test put composers of its own into their rows. Its session
// goes to the refused port unless a test names a server.
HostBuilder* CreateHostBuilder(std::function<void(HostComposerTable&)> adjust = {});
HostBuilder* CreateHostBuilder(HostGameServer server, std::function<void(HostComposerTable&)> adjust = {});

// Bring-up never waits for anything, so the first wait ends within the call.
bool BringUp(HostBuilder& builder);

// Counts in memory, for doubles of the pipeline.
class MemoryEventCounter final : public bfn::IEventCounter {
public:
    void IncrementCount(const std::string& eventName) override;
    bool TryGetEventCount(const std::string& eventName, std::int32_t& count) override;
    void SetEventCount(const std::string& eventName, std::int32_t count) override;
    std::map<std::string, std::int32_t> counts;
};

// The host's analytics as the game sends to it: every event, as built by
// the typed sends, and the screen names of its screen interactions.
// Handlers given to it are ignored.
class RecordingHostAnalytics final : public bfn::IAnalytics {
public:
    RecordingHostAnalytics();
    ~RecordingHostAnalytics() override;
    std::shared_ptr<bfn::IEventCounter> EventCounter() override;
    void Init() override;
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) override;
    void AddDecorators(const bfn::HandlerList<bfn::IAnalyticsDecorator>&, const std::vector<std::string>&) override;
    void AddSinks(const bfn::HandlerList<bfn::IAnalyticsSink>&, const std::vector<std::string>&) override;
    void AddPreprocessors(const bfn::HandlerList<bfn::IAnalyticsPreprocessor>&, const std::vector<std::string>&) override;
    void AddPostprocessors(const bfn::HandlerList<bfn::IAnalyticsPostprocessor>&,
                           const std::vector<std::string>&) override;
    std::vector<std::string> screens;
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> events;
    std::shared_ptr<MemoryEventCounter> counter = std::make_shared<MemoryEventCounter>();
    // When set, each send is recorded and then throws this message, as a
    // pipeline stand-in that fails towards its caller would.
    std::optional<std::string> failure;
};

class FakeAnalyticsComposer final : public bfn::AnalyticsComposer {
public:
    explicit FakeAnalyticsComposer(std::shared_ptr<bfn::IAnalytics> analytics);
    ~FakeAnalyticsComposer() override;
    std::shared_ptr<bfn::IAnalytics> Analytics() const override;

private:
    std::shared_ptr<bfn::IAnalytics> _analytics;
};

class FakeHapticFeedbackComposer final : public bfn::HapticFeedbackComposer {
public:
    explicit FakeHapticFeedbackComposer(std::shared_ptr<bfn::IHapticFeedback> feedback =
                                            std::make_shared<RecordingHapticFeedback>());
    ~FakeHapticFeedbackComposer() override;
    std::shared_ptr<bfn::IHapticFeedback> HapticFeedback() const override;

private:
    std::shared_ptr<bfn::IHapticFeedback> _feedback;
};

// The host's push-notification service as the game calls it: every call in
// order, with what it was handed. A call named in `failing` throws instead
// (after being recorded), as a platform package may.
class RecordingPushNotifications final : public ::test::PushNotificationsStub {
public:
    struct Call {
        std::string what;  // "SetupCategories", "ScheduleNotification", "Cancel" or "CancelAll"
        std::vector<bfn::CategoryRequest> categories;      // for "SetupCategories"
        std::optional<bfn::NotificationRequest> request;   // for "ScheduleNotification"
        std::optional<bfn::NotificationTimeRequest> time;  // for "ScheduleNotification"
        std::string id;                                    // for "Cancel"
    };

    RecordingPushNotifications();
    ~RecordingPushNotifications() override;
    void SetupCategories(const std::vector<bfn::CategoryRequest>& categories) override;
    // Answers "id-1", "id-2", ... one per call.
    std::vector<std::string> ScheduleNotification(const bfn::NotificationRequest& request,
                                                  const bfn::NotificationTimeRequest& timeRequest) override;
    void Cancel(const std::string& id) override;
    void CancelAll() override;
    std::optional<std::string> PushToken() const override;
    using bfn::IPushNotifications::ScheduleNotification;

    std::vector<std::string> What() const;
    std::vector<const Call*> CallsOf(const std::string& what) const;

    std::vector<Call> calls;
    std::vector<std::string> failing;

private:
    void Record(Call call);
};

class FakePushNotificationsComposer final : public bfn::PushNotificationsComposer {
public:
    FakePushNotificationsComposer(bfn::ILifecycleEvents& lifecycle, std::shared_ptr<bfn::IPushNotifications> service);
    ~FakePushNotificationsComposer() override;
    // The given service is the test's to start.
    void Initialize() override {}
    std::shared_ptr<bfn::IPushNotifications> PushNotifications() const override;

private:
    std::shared_ptr<bfn::IPushNotifications> _service;
};

// A host whose push row hands out the given service (none: no service).
HostBuilder* CreateHostBuilderWithPushNotifications(std::shared_ptr<bfn::IPushNotifications> service);

// A host whose haptics row hands out the given device (none: no haptics).
HostBuilder* CreateHostBuilderWithHaptics(std::shared_ptr<bfn::IHapticFeedback> feedback);

// The host's ad manager as a test scripts it: what is cached, how each show
// answers (refused, shown with its task finished at once, or held until the
// test finishes it, or a throw), and every call it was given.
class FakeAdManager final : public bfn::IAdManager {
public:
    FakeAdManager();
    ~FakeAdManager() override;
    engine::Task<bool> Init() override { return engine::Task<bool>::FromResult(true); }
    bool Initialized() const override { return true; }
    bfn::AdStats& Stats() override { return stats; }
    std::shared_ptr<bfn::AdsConfig> Config() const override { return nullptr; }
    bool IsShowingAd() const override { return false; }
    bool IsShowingBanner() const override { return bannerShows > bannerHides; }
    void RegisterCustomCounter(const std::string&, CustomCounter) override {}
    void UnregisterCustomCounter(const std::string&) override {}
    void RegisterCustomInterstitialRestriction(const std::string&, InterstitialRestriction) override {}
    void UnregisterCustomInterstitialRestriction(const std::string&) override {}
    bool HasCachedInterstitial() const override;
    void RequestInterstitial() override {}
    bfn::AdShowResult ShowInterstitial(const std::string& placement) override;
    std::shared_ptr<bfn::IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string&) override {
        return nullptr;
    }
    bool HasCachedRewardedVideo() const override;
    void RequestRewardedVideo() override {}
    bfn::AdShowResult ShowRewardedVideo(const std::string& placement) override;
    std::shared_ptr<bfn::IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string&) override { return nullptr; }
    void ShowBanner() override;
    void HideBanner() override;
    bfn::BannerType GetBannerType() const override { return bfn::BannerType::Banner; }
    void ShowDebugScreen() override {}
    bool DebugLogsEnabled() const override { return false; }
    void SetDebugLogsEnabled(bool) override {}
    void ShowMediationDebugger() override {}

    // Finishes the held show's task; false when none is held.
    bool FinishHeld(bool result);
    bool HasHeld() const;

    bool cachedInterstitial = false;
    bool cachedRewardedVideo = false;
    bool wasShown = true;    // false: the show is refused (`AdShowResult::Fail`)
    bool taskResult = true;  // what a shown ad's task finishes with
    bool holdTask = false;   // a shown ad's task waits for FinishHeld
    bool throwOnShow = false;

    std::vector<std::string> interstitials;
    std::vector<std::string> rewardedVideos;
    std::vector<std::string> shown;  // both kinds, in the order asked
    int bannerShows = 0;
    int bannerHides = 0;
    bfn::AdStats stats;

private:
    bfn::AdShowResult Show(std::vector<std::string>& record, const std::string& placement);
    std::optional<engine::TaskCompletionSource<bool>> _held;
};

class FakeAdsComposer final : public bfn::AdsComposer {
public:
    FakeAdsComposer(bfn::ILifecycleEvents& lifecycle, bfn::IDateTimeProvider& dateTime,
                    std::shared_ptr<bfn::IAdManager> adManager = std::make_shared<FakeAdManager>());
    ~FakeAdsComposer() override;
    std::shared_ptr<bfn::IAdManager> AdManager() const override;

private:
    std::shared_ptr<bfn::IAdManager> _adManager;
};

}  // namespace lexiburst::test

namespace lexiburst::test {

std::shared_ptr<FakeAdsComposer> MakeFakeAdsComposer(const HostComposerTable& table,
                                                     std::shared_ptr<bfn::IAdManager> adManager =
                                                         std::make_shared<FakeAdManager>());

// A host, brought up, whose ads row hands out the given ad manager.
HostBuilder* CreateHostWithAdManager(std::shared_ptr<bfn::IAdManager> adManager);

}  // namespace lexiburst::test
