/*
 * Wires the attribution service to the analytics pipeline and the deep-links service, and checks
 * what reaches a recording Adjust API. The fixture supplies package settings and a remote token
 * map, and Compose builds the composer over those shared objects. Events sent through the pipeline
 * then become tracked tokens, while links wait for the API's answer or a time-out. The settings
 * must be in place before the service starts, but the token map may change while it runs.
 */
#include "sdk/analytics/attribution/attribution_composer.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/attribution/adjust_attribution_manager.h"
#include "sdk/analytics/sinks/analytics_builder.h"
#include "sdk/core/deep_links/deep_links.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/attribution/adjust_fakes.h"
#include "tests/sdk/analytics/sinks/host_proxy_fakes.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using attribution_test::PackageSettings;
using attribution_test::RecordingAdjustApi;
using attribution_test::RemoteConfigFrom;
using attribution_test::TokenPushNotifications;
using Calls = std::vector<std::string>;

constexpr const char* kPrefix = "[BFNSDK][Adjust]<AdjustAttributionManager> ";

// Remote configuration that holds one token map, or none.
class TokenMapRemoteConfig final : public bfn::IRemoteConfigProvider {
public:
    engine::Task<> FetchedConfigAppliedTask() override { return engine::Task<>::CompletedTask(); }
    void Initialize() override {}
    bfn::ConfigRecord GetConfig(const std::type_info& type) override {
        // Gives an empty record for other types and while no map is set. The type test keeps an
        // AdjustRemoteConfig from reaching code that asked for something else.
        if (type != typeid(bfn::AdjustRemoteConfig) || !adjustConfig) return {};
        return bfn::MakeConfigRecord(adjustConfig);
    }
    void HandleFetchedConfig(std::optional<std::string>) override {}
    engine::NewSubscription AddConfigFetchedHandler(ConfigFetchedHandler) override { return {}; }
    void RemoveConfigFetchedHandler(engine::EventToken) override {}
    engine::NewSubscription AddConfigUpdatedHandler(ConfigUpdatedHandler) override { return {}; }
    void RemoveConfigUpdatedHandler(engine::EventToken) override {}
    void ApplyFetchedConfig() override {}
    engine::NewSubscription AddConfigUpdatedForTypeHandler(ConfigUpdatedForTypeHandler) override { return {}; }
    void RemoveConfigUpdatedForTypeHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener>) override {}

    // Read again at each GetConfig call, so a test plays a remote update by replacing the pointer.
    // No update event follows, because the handler methods above keep nothing.
    std::shared_ptr<bfn::AdjustRemoteConfig> adjustConfig;
};

// The collaborators are built by member initialisers, but the composer only when a test calls
// Compose. That gap is where a test changes settings or services.
class AttributionComposerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Installed before any composer exists, so that the start-up calls are recorded as well.
        bfn::AdjustApi::SetInstance(api);
        // One test reads an Info message, so that level has to be let through.
        loggerFactory->Settings().SetLogLevel(bfn::LogLevel::Info);
        Package(R"({"android_app_token": "android-token"})");
        remoteConfig->adjustConfig = RemoteConfigFrom(R"({"android_token_remap": {"Level_Start": "ls1"}})");
    }
    void TearDown() override {
        // The composer goes before the fixture lets go of the deep-links service it was built on,
        // and both go before the engine fixture is torn down.
        composer.reset();
        deepLinks.reset();
        EngineTest::TearDown();
    }

    // Replaces the settings that SetUp put in place. With nullopt the service has none and its
    // start fails, so call this before anything is started.
    void Package(const std::optional<std::string>& data) {
        PackageSettings(attribution_test::SettingsRoot(dataDir()), data);
    }
    // Takes the fixture's members as they are at this moment. On a second call the new composer
    // would be constructed before the old one is destroyed.
    bfn::AttributionComposer& Compose() {
        composer = std::make_unique<bfn::AttributionComposer>(remoteConfig, appInfo, push, *loggerFactory, analytics,
                                                              deepLinks);
        return *composer;
    }
    // The links the deep-links service hands on, as they come.
    std::vector<std::string> Listen() {
        // The subscription is kept in a member so that it lasts beyond this call, until the test
        // object goes.
        subscription = deepLinks->AddDeepLinkActivatedHandler([this](const bfn::DeepLinkInfo& link) { links.push_back(link.Url()); });
        // This is a copy taken before later links arrive. Tests read the member `links`, which the
        // handler keeps filling.
        return links;
    }
    std::shared_ptr<bfn::AnalyticsEvent> Event(std::string name, std::vector<std::string> categories) {
        auto analyticsEvent = std::make_shared<bfn::AnalyticsEvent>();
        analyticsEvent->Name = std::move(name);
        analyticsEvent->Categories = std::move(categories);
        return analyticsEvent;
    }
    // Counts exact matches of the recorded text, arguments included, so "InitSdk" does not match a
    // longer entry that merely starts with it.
    std::size_t Count(const std::string& call) const {
        std::size_t n = 0;
        for (const auto& c : api->calls) n += c == call ? 1 : 0;
        return n;
    }

    std::shared_ptr<RecordingAdjustApi> api = std::make_shared<RecordingAdjustApi>();
    std::shared_ptr<bfn::LoggerFactory> loggerFactory = bfn::LoggerFactory::Default();
    std::shared_ptr<TokenMapRemoteConfig> remoteConfig = std::make_shared<TokenMapRemoteConfig>();
    // The external id the attribution service is given.
    std::shared_ptr<analytics_sinks_test::FakeAppInfo> appInfo = [] {
        auto info = std::make_shared<analytics_sinks_test::FakeAppInfo>();
        info->externalId = "player-1";
        return info;
    }();
    std::shared_ptr<TokenPushNotifications> push = std::make_shared<TokenPushNotifications>();
    std::shared_ptr<bfn::IAnalytics> analytics =
        bfn::AnalyticsBuilder(std::make_shared<analytics_test::FakeProxy>()).Build();
    // Must stay below loggerFactory, which this initialiser dereferences, since members are
    // initialised in the order of their declaration.
    std::shared_ptr<bfn::DeepLinks> deepLinks = std::make_shared<bfn::DeepLinks>(nullptr, *loggerFactory);
    std::unique_ptr<bfn::AttributionComposer> composer;
    engine::Subscription subscription;
    std::vector<std::string> links;
};

TEST_F(AttributionComposerTest, ThePipelinesStartStartsTheServiceAndTheComposersOwnStartFindsItStarted) {
    Compose();
    analytics->Init();
    EXPECT_EQ(Count("InitSdk"), 1u);
    // Cleared so that the exact list below holds just the messages of the second start.
    log().Clear();

    composer->Initialize();
    // Still one call: the second start finds the service running, logs that and returns without
    // touching the API.
    EXPECT_EQ(Count("InitSdk"), 1u);
    EXPECT_EQ(log().Messages(engine::LogLevel::Info), std::vector<std::string>{kPrefix + std::string("Already initialized")});
}

TEST_F(AttributionComposerTest, WithoutTheSettingsAssetBothStartsWarnAndNothingStarts) {
    Package(std::nullopt);
    Compose();
    analytics->Init();
    composer->Initialize();

    EXPECT_EQ(api->calls, Calls{});
    // A failed start is not remembered as done, so the pipeline's start and the composer's start
    // each try and each warn, which makes two.
    EXPECT_EQ(log().Messages(engine::LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Warning, "Failed to initialize. Failed to load config\nPlease go to"));
}

TEST_F(AttributionComposerTest, GlobalEventsReachTheServiceThroughThePipelineWithTheRemoteTokenMap) {
    Compose();
    analytics->Init();
    // Drops the calls made by the start, so that the lists below hold tracked events alone.
    api->calls.clear();

    analytics->SendEvent(Event("Level_Start", {"Global"}));
    // The same name in another category leaves no call behind. The category decides whether an
    // event is tracked, and the token map decides under which token.
    analytics->SendEvent(Event("Level_Start", {"Ads"}));
    EXPECT_EQ(api->calls, Calls{"TrackEvent(ls1)"});

    // A remote update takes effect with the next event.
    remoteConfig->adjustConfig = RemoteConfigFrom(R"({"android_token_remap": {"Level_Start": "ls2"}})");
    analytics->SendEvent(Event("Level_Start", {"Global"}));
    EXPECT_EQ(api->calls, (Calls{"TrackEvent(ls1)", "TrackEvent(ls2)"}));
}

TEST_F(AttributionComposerTest, TheHostIsHandedTheManagerThatTheDeepLinksAndThePipelineUse) {
    Compose();
    // The cast to the concrete type gives access to IsInitialized. Starting the composer and
    // seeing the flag on this object shows that both work on one manager.
    const auto manager = std::dynamic_pointer_cast<bfn::AdjustAttributionManager>(composer->AttributionManager());
    ASSERT_NE(manager, nullptr);
    composer->Initialize();
    EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(AttributionComposerTest, LinksAreResolvedByTheServicesAnswer) {
    Compose();
    composer->Initialize();
    Listen();
    deepLinks->ProcessDeeplink("https://short.example/x");
    EXPECT_EQ(api->calls.back(), "ProcessAndResolveDeeplink(https://short.example/x)");
    // The link is held back while the service has not answered, so nothing has been handed on yet.
    EXPECT_TRUE(links.empty());

    api->ResolveLink(0, "https://game.example/level/3");
    // The frame lets the waiting code resume with the answer. The listener then gets the resolved
    // link instead of the short one, and gets it once.
    StepFrame();
    EXPECT_EQ(links, std::vector<std::string>{"https://game.example/level/3"});
}

TEST_F(AttributionComposerTest, AnUnstartedServiceLeavesLinksAsTheyCameAtOnce) {
    Package(std::nullopt);
    Compose();
    composer->Initialize();
    Listen();
    deepLinks->ProcessDeeplink("https://short.example/x");
    // No frame is stepped here: without a started service there is nothing to wait for, and the
    // link comes through within the call.
    EXPECT_EQ(links, std::vector<std::string>{"https://short.example/x"});
    EXPECT_EQ(api->calls, Calls{});
}

TEST_F(AttributionComposerTest, ASilentServiceLeavesTheLinkAsItCameAfterTenSeconds) {
    Compose();
    composer->Initialize();
    Listen();
    deepLinks->ProcessDeeplink("https://short.example/x");
    // Stops just short of the limit to catch a time-out that fires early. The later 0.1 brings the
    // total to 10 seconds, and the original link is then released.
    clock().Advance(9.9);
    StepFrame();
    EXPECT_TRUE(links.empty());
    clock().Advance(0.1);
    StepFrames(2);
    EXPECT_EQ(links, std::vector<std::string>{"https://short.example/x"});
}

TEST_F(AttributionComposerTest, RefusesToComposeWithoutTheServicesItBuildsOn) {
    struct Case {
        const char* name;
        bool remoteConfig, appInfo, analytics, deepLinks;
    };
    // Each case leaves out exactly one service and keeps the other three, so a throw can be put
    // down to that one.
    for (const Case& c : {Case{"NoRemoteConfig", false, true, true, true}, Case{"NoAppInfo", true, false, true, true},
                          Case{"NoAnalytics", true, true, false, true}, Case{"NoDeepLinks", true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(bfn::AttributionComposer(c.remoteConfig ? remoteConfig : nullptr, c.appInfo ? appInfo : nullptr, push,
                                              *loggerFactory, c.analytics ? analytics : nullptr,
                                              c.deepLinks ? deepLinks : nullptr),
                     std::invalid_argument);
    }
    // A host without push notifications still composes.
    EXPECT_NO_THROW(bfn::AttributionComposer(remoteConfig, appInfo, nullptr, *loggerFactory, analytics, deepLinks));
}

TEST_F(AttributionComposerTest, TheNoOpComposerHandsOutAManagerThatAnswersAtOnceAndNeverChanges) {
    bfn::NoOpAttributionComposer noOp;
    noOp.Initialize();
    const auto manager = noOp.AttributionManager();
    ASSERT_NE(manager, nullptr);
    manager->Initialize();
    auto id = manager->GetId();
    // Reading the result below needs a finished task, and no frame has been stepped, so the id
    // must be there at once.
    ASSERT_TRUE(id.IsCompleted());
    EXPECT_EQ(id.GetResult(), "no-op");
    const auto first = manager->Attribution();
    EXPECT_EQ(first->MediaSource, std::nullopt);
    // Compares pointers, not contents. `first` is still held, so its address cannot have been
    // reused, and the second call did hand out another object.
    EXPECT_NE(first, manager->Attribution());
    int heard = 0;
    // `heard` is declared before the subscription and so outlives it, as the handler writes to it
    // by reference. Subscribing alone must not call the handler.
    auto changed = manager->AddAttributionChangedHandler([&heard](const auto&) { ++heard; });
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(api->calls, Calls{});
}

}  // namespace
