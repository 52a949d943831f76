/*
 * Covers the ad manager's life around the shows themselves: choosing and starting providers, the
 * first start's wait for a config, config updates, banners, impression reports, debug logs, sound
 * and slot loaders. Tests hand the manager a fake proxy, which supplies the config and records
 * analytics, revenue and crash metadata, and usually a factory that returns a scripted provider.
 * The factory and any stored settings must be in place before Init, which then runs across engine
 * frames until its task completes. Results are read from the provider's list of calls, from the
 * fake proxy and from the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_plugins.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/date_time.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ad_provider_factory.h"
#include "sdk/ads/core/analytics_helper.h"
#include "sdk/ads/providers/dummy/dummy_ad_provider.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/platform/command_line.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn_test::AdsConfigFrom;
using bfn_test::FakeProxy;
using bfn_test::ScriptedAdProvider;
using engine::LogLevel;

// Makes the one provider it is given.
class GivenProviderFactory final : public bfn::IAdProviderFactory {
public:
    explicit GivenProviderFactory(std::shared_ptr<bfn::AdProvider> provider) : provider(std::move(provider)) {}
    // Returns the same provider on every call, so a test can compare the manager's main provider
    // with its own pointer.
    std::shared_ptr<bfn::AdProvider> Create() override { return provider; }
    std::shared_ptr<bfn::AdProvider> provider;
};

// Only what every provider must have: the base does the rest.
class BareProvider final : public bfn::AdProvider {
public:
    std::string Name() const override { return "bare"; }
    void RequestInterstitial(const std::string&, float, std::shared_ptr<bfn::IAdUnitSettings>) override {}
    void ShowInterstitial(const std::string&, ShowCallback) override {}
    void RequestRewardedVideo(const std::string&, float, std::shared_ptr<bfn::IAdUnitSettings>) override {}
    void ShowRewardedVideo(const std::string&, RewardedShowCallback) override {}
};

// A manager with side providers of the test's.
class ManagerWithSides final : public bfn::AdManager {
public:
    // The list is stored after the AdManager constructor has finished, and a virtual call made
    // during that constructor would not reach the override below. The sides therefore count only
    // for calls made on the finished object.
    ManagerWithSides(std::shared_ptr<bfn::IProxy> proxy, std::vector<std::shared_ptr<bfn::AdProvider>> sides)
        : AdManager(std::move(proxy)), sides(std::move(sides)) {}

protected:
    std::vector<std::shared_ptr<bfn::AdProvider>> CreateSideAdProviders() override { return sides; }

private:
    std::vector<std::shared_ptr<bfn::AdProvider>> sides;
};

class AdManagerTest : public lexiburst::test::EngineTest {
protected:
    // The exact log comparisons need the info lines, which a higher level would hold back.
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }

    // The manager over the scripted provider, brought up.
    std::unique_ptr<bfn::AdManager> UpManager() {
        auto manager = std::make_unique<bfn::AdManager>(proxy);
        manager->SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
        auto init = manager->Init();
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one. On a timeout the test goes on with a manager that is not
        // ready.
        EXPECT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
        return manager;
    }

    // The ads lines of the log, in order.
    std::vector<std::string> AdsLines(LogLevel level = LogLevel::Info) const {
        // The prefix test also lets through deeper tags such as [BFNSDK][Ads][Brightfen], so those
        // lines belong in any expected list.
        std::vector<std::string> lines;
        for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
            if (entry.level == level && entry.message.rfind("[BFNSDK][Ads]", 0) == 0) lines.push_back(entry.message);
        return lines;
    }

    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    // The name scripted comes back as the mediation in the analytics and revenue checks.
    std::shared_ptr<ScriptedAdProvider> provider = std::make_shared<ScriptedAdProvider>("scripted");
};

TEST_F(AdManagerTest, BringUpWithTheDummyProvider) {
    proxy->remoteConfig->config = AdsConfigFrom(R"({"mediation": "dummy"})");
    bfn::AdManager manager(proxy);
    EXPECT_EQ(bfn::AdManager::Instance(), &manager);
    EXPECT_EQ(bfn::AdManager::StaticProxy(), proxy);
    // Records the flag at the moment of the event. The single false expected below shows that the
    // event is raised once, and before Initialized turns true.
    std::vector<bool> initializedWhenCompleted;
    manager.InitializeCompleted.Add([&] { initializedWhenCompleted.push_back(manager.Initialized()); });

    auto first = manager.Init();
    auto second = manager.Init();
    // Both calls must share one task state. Equal results alone would not prove that the second
    // call had joined the first.
    EXPECT_EQ(first.State(), second.State()) << "a second call starts nothing";
    const double start = engine::Time::realtimeSinceStartup();
    // Steps of 5 ms are fine enough to see the dummy's delay of 10 ms. With longer frames the
    // lower bound below would say little.
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }, 10, 0.005));
    EXPECT_GE(engine::Time::realtimeSinceStartup() - start, 0.010) << "the dummy is ready 10 ms later";
    EXPECT_TRUE(first.GetResult());
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(initializedWhenCompleted, std::vector<bool>{false});
    ASSERT_NE(bfn::DummyAdProvider::Instance(), nullptr);
    EXPECT_TRUE(bfn::DummyAdProvider::Instance()->Initialized());

    // The desktop has none of the side networks' plug-ins.
    const std::vector<std::string> expected = {
        "[BFNSDK][Ads] liftoff publisher signals is not available on this platform",
        "[BFNSDK][Ads] inmobi publisher signals is not available on this platform",
        "[BFNSDK][Ads] Init 5.6.0",
        "[BFNSDK][Ads] Available ad providers: [dummy, max]",
        "[BFNSDK][Ads] Using AdProvider \"dummy\"",
        "[BFNSDK][Ads] meta is not available on this platform",
        "[BFNSDK][Ads] liftoff is not available on this platform",
        "[BFNSDK][Ads] inmobi is not available on this platform",
        "[BFNSDK][Ads] bidmachine is not available on this platform",
        "[BFNSDK][Ads] Waiting for ad provider to be initialized",
        // The own video provider, last, with nothing configured to fetch.
        "[BFNSDK][Ads][Brightfen] Initialized BrightfenAdProvider",
        "[BFNSDK][Ads][Brightfen] Starting video predownload",
        "[BFNSDK][Ads][Brightfen] No creatives found in configuration, videos won't be downloaded",
        "[BFNSDK][Ads] Ad provider initalized",
        "[BFNSDK][Ads] No adslot layout for interstitials",
        "[BFNSDK][Ads] No adslot layout for rewarded videos",
        "[BFNSDK][Ads] Initial delay before interstitial request 0 seconds",
        "[BFNSDK][Ads] Ad slot \"brightfen_interstitial\" has no adunits configured",
        "[BFNSDK][Ads] Initial delay before rewarded video request 10 seconds",
    };
    // The whole list is compared, so adding, dropping or moving an info line of the ads module
    // during start-up fails this test, and the list has to be changed along with it.
    EXPECT_EQ(AdsLines(), expected);

    const auto initialized = proxy->analytics->Named("Ad_Manager_Initialized");
    ASSERT_EQ(initialized.size(), 1u);
    // Find gives a null pointer for a missing key, so this is asserted before the value is used.
    ASSERT_NE(initialized[0]->Payload.Find("time"), nullptr);
    EXPECT_TRUE(initialized[0]->Payload.Find("time")->Is<double>());
    EXPECT_EQ(*initialized[0]->Payload.Find("mediation"), bfn::AnalyticsValue("dummy"));
    EXPECT_EQ(initialized[0]->Categories, (std::vector<std::string>{"Global", "Ads", "MemoryInfo"}));
}

TEST_F(AdManagerTest, TheFactoryChoosesByOverrideThenConfigThenDefault) {
    struct Case {
        std::optional<std::string> mediation;
        std::optional<std::string> override;
        std::string chosen;
        bool unknown;
    };
    // Each row is the config's name, the stored override, the expected choice and whether an error
    // is due. In the last row the override foo is unknown, and the result is max: the fallback is
    // the default and not the config's valid dummy.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "max", false},
        {"dummy", std::nullopt, "dummy", false},
        {"foo", std::nullopt, "max", true},
        {"max", "dummy", "dummy", false},
        {"dummy", "foo", "max", true},
    };
    for (const Case& c : cases) {
        // The log and the stored settings outlive a manager, so both are emptied for each row.
        // Otherwise an earlier override or error would show up in the next one.
        lexiburst::test::TestEnvironment::Log().Clear();
        engine::StoredSettings::DeleteAll();
        if (c.override) engine::StoredSettings::SetString("BFN_AdManager_AdProviderNameOverride", *c.override);
        // A row without a mediation uses no config record at all, not an empty one.
        proxy->remoteConfig->config =
            c.mediation ? AdsConfigFrom(R"({"mediation": ")" + *c.mediation + R"("})") : nullptr;
        bfn::AdManager manager(proxy);
        // Only the config is initialised, and the factory is then called directly, so no provider
        // is started in this test.
        manager.ConfigManager().Init();
        const auto made = manager.AdProviderFactory()->Create();
        const std::string label = c.mediation.value_or("none") + "/" + c.override.value_or("none");
        ASSERT_NE(made, nullptr) << label;
        EXPECT_EQ(made->Name(), c.chosen) << label;
        // The error has to quote the name that was tried. An override hides the config's value, so
        // dummy with foo reports foo.
        const std::string wrong = c.override ? *c.override : c.mediation.value_or("");
        const std::vector<std::string> errors =
            c.unknown ? std::vector<std::string>{"[BFNSDK][Ads] Unknown AdProvider name \"" + wrong +
                                                 "\". Falling back to \"max\""}
                      : std::vector<std::string>{};
        EXPECT_EQ(AdsLines(LogLevel::Error), errors) << label;
        EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads] Using AdProvider \"" + c.chosen + "\"")) << label;
    }
}

TEST_F(AdManagerTest, TheFirstStartWaitsForTheFetchOrTwentySecondsOfForeground) {
    proxy->firstStartup = true;
    bfn::AdManager manager(proxy);
    manager.SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
    auto init = manager.Init();
    // These 10 seconds count towards the limit of 20.
    StepFrames(10, 1.0);
    engine::Application::SetPaused(true);
    // Longer than the whole limit, so the wait would be over by now if paused time were counted.
    StepFrames(30, 1.0);
    engine::Application::SetPaused(false);
    EXPECT_EQ(manager.MainAdProvider(), nullptr) << "10 s in the foreground, 30 s paused";
    // 10 and 9 make 19 seconds in the foreground, just short of the limit.
    StepFrames(9, 1.0);
    EXPECT_EQ(manager.MainAdProvider(), nullptr);
    // Two more frames bring the total to 21 seconds, so the limit is passed with one frame to
    // spare.
    StepFrames(2, 1.0);
    EXPECT_EQ(manager.MainAdProvider(), provider) << "20 s of foreground";
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
}

TEST_F(AdManagerTest, AFetchEndsTheFirstStartWaitAndLaterStartsDoNotWait) {
    proxy->firstStartup = true;
    {
        // The block destroys the first manager before the later one is built, as only one at a
        // time can be the one that Instance returns.
        bfn::AdManager manager(proxy);
        manager.SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
        auto init = manager.Init();
        StepFrames(3, 1.0);
        EXPECT_EQ(manager.MainAdProvider(), nullptr);
        // The fetch brings no record here. That it was applied is enough to end the wait, on the
        // next frame.
        proxy->remoteConfig->Apply(nullptr);
        StepFrame();
        EXPECT_EQ(manager.MainAdProvider(), provider) << "made once the fetch was applied, at 3 s";
    }
    proxy->firstStartup = false;
    bfn::AdManager later(proxy);
    later.SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
    // No frame is stepped before the check, so the provider must be made within the Init call
    // itself.
    auto init = later.Init();
    EXPECT_EQ(later.MainAdProvider(), provider) << "no wait on a later start";
}

TEST_F(AdManagerTest, LifetimeImpressionCountsReachTheEventCounter) {
    // Stored before the manager is built, as if left by an earlier run.
    engine::StoredSettings::SetInt("BFN_AdManager_InterstitialImpressionLifetimeCount", 3);
    engine::StoredSettings::SetInt("BFN_AdManager_RewardedImpressionLifetimeCount", 2);
    auto manager = UpManager();
    // The total is the sum of the two kinds, 3 + 2 = 5; it has no stored value of its own in this
    // test.
    EXPECT_EQ(proxy->analytics->counter->counts,
              (std::map<std::string, std::int32_t>{
                  {"Ad_Impression", 5}, {"Ad_Impression_Interstitial", 3}, {"Ad_Impression_Rewarded", 2}}));
}

TEST_F(AdManagerTest, TheBaseProviderIsDoneAtOnceButNotInitialized) {
    BareProvider bare;
    bfn::AdManager manager(proxy);
    EXPECT_EQ(manager.GetBannerType(), bfn::BannerType::Banner) << "no provider yet";
    auto init = bare.Init(manager);
    // The base has nothing to wait for, so its task is complete on return. The ready flag is a
    // separate matter: a provider has to set it itself, or it stays false.
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_FALSE(bare.Initialized());
    EXPECT_EQ(bare.GetBannerType(), bfn::BannerType::Banner);
    const auto unit = bare.GetInterstitialAdUnit("id", "tag", nullptr);
    ASSERT_NE(unit, nullptr) << "the base makes units once it has a manager";
    EXPECT_EQ(unit->AdUnitId(), "id");
    EXPECT_EQ(unit->Mediation(), "bare");
    // A fresh provider that was never given a manager, in contrast to bare above, which has been
    // through Init.
    EXPECT_EQ(BareProvider().GetRewardedVideoAdUnit("id", "tag", nullptr), nullptr) << "none before Init";
}

TEST_F(AdManagerTest, AThrowingSideProviderLeavesTheOthersUp) {
    auto broken = std::make_shared<ScriptedAdProvider>("broken");
    broken->throwOnInit = true;
    auto healthy = std::make_shared<ScriptedAdProvider>("healthy");
    // The broken provider comes first, so the healthy one can come up only if the exception is
    // held back from the rest of the list.
    ManagerWithSides manager(proxy, {broken, healthy});
    manager.SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
    auto init = manager.Init();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
    // A side provider's failure does not touch the module's own result; only the main provider
    // decides that.
    EXPECT_TRUE(init.GetResult());
    EXPECT_TRUE(manager.Initialized());
    EXPECT_FALSE(broken->Initialized());
    EXPECT_TRUE(healthy->Initialized()) << "the next one starts";
    EXPECT_EQ(AdsLines(LogLevel::Error),
              std::vector<std::string>{"[BFNSDK][Ads] Ad provider \"broken\" failed to initialize: network refused"});
    // Lookup by name reaches the side providers, then the main one.
    const auto unit = manager.GetInterstitialAdUnit("healthy", "unit", "", nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Mediation(), "healthy");
    // An unknown name yields null and a warning that quotes the unit, so callers must be ready for
    // a missing unit.
    EXPECT_EQ(manager.GetRewardedAdUnit("nowhere", "unit-7", "", nullptr), nullptr);
    EXPECT_EQ(AdsLines(LogLevel::Warning),
              (std::vector<std::string>{
                  "[BFNSDK][Ads] Unsupported mediation \"nowhere\" for rewarded ad unit \"unit-7\""}));
}

TEST_F(AdManagerTest, AThrowingMainProviderFailsTheModule) {
    provider->throwOnInit = true;
    bfn::AdManager manager(proxy);
    manager.SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
    auto init = manager.Init();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
    // The task is faulted and does not complete with false, so a caller has to look at its state
    // before taking the result.
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_FALSE(manager.Initialized());
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "network refused"));
    // After the failure the manager can still be called: a show is refused in the usual way and
    // does not throw.
    EXPECT_FALSE(manager.ShowInterstitial("level_end").WasShown);
}

TEST_F(AdManagerTest, EveryConfigUpdateReloadsThePrefetchDelays) {
    auto manager = UpManager();
    // With no delays in the config, interstitials default to 0 seconds and rewarded videos to 10.
    EXPECT_FLOAT_EQ(manager->InterstitialRequestAt(), 0.0f);
    EXPECT_FLOAT_EQ(manager->RewardedRequestAt(), 10.0f);
    // Applied after Init has completed, so the new delays can only arrive through the update
    // itself.
    proxy->remoteConfig->Apply(
        AdsConfigFrom(R"({"interstitial_prefetch_delay": 4, "rewarded_video_prefetch_delay": 1.5})"));
    EXPECT_FLOAT_EQ(manager->InterstitialRequestAt(), 4.0f) << "the record was replaced before the reload";
    EXPECT_FLOAT_EQ(manager->RewardedRequestAt(), 1.5f);
}

TEST_F(AdManagerTest, RequestsBeforeInitializationOnlyWarn) {
    bfn::AdManager manager(proxy);
    manager.RequestInterstitial();
    manager.RequestRewardedVideo();
    EXPECT_EQ(AdsLines(LogLevel::Warning),
              (std::vector<std::string>{"[BFNSDK][Ads] RequestInterstitial was called before initialization completed",
                                        "[BFNSDK][Ads] RequestRewardedVideo was called before initialization completed"}));
    EXPECT_FALSE(manager.HasCachedInterstitial());
    EXPECT_FALSE(manager.HasCachedRewardedVideo());
    // The null result is the only sign here: unlike the two requests, this call adds nothing to
    // the warnings a caller would look for.
    EXPECT_EQ(manager.TryGetDelayedRewardedWrapper("playon"), nullptr);
}

TEST_F(AdManagerTest, ABannerAskedForBeforeInitializationShowsAtTheEnd) {
    proxy->remoteConfig->config = AdsConfigFrom(R"({"enable_banners": true, "banner_cpm_floor": 1.5})");
    bfn::AdManager manager(proxy);
    manager.SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
    // Asked for while there is no provider yet. The manager keeps the wish and acts on it when
    // Init is through.
    manager.ShowBanner();
    auto init = manager.Init();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
    // A recorded call holds the position as a number and then the price floor. Init comes first,
    // so the provider is never asked for a banner before it is up.
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"Init", "ShowBanner 0 1.5"}))
        << "at the configured position (none in the record)";
    EXPECT_TRUE(manager.IsShowingBanner());
}

TEST_F(AdManagerTest, HidingBeforeInitializationCancelsTheBanner) {
    proxy->remoteConfig->config = AdsConfigFrom(R"({"enable_banners": true})");
    bfn::AdManager manager(proxy);
    manager.SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
    manager.ShowBanner();
    // Hiding withdraws the remembered wish, so the end of Init finds nothing to show, and the
    // provider gets no HideBanner either.
    manager.HideBanner();
    auto init = manager.Init();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
    EXPECT_EQ(provider->calls, std::vector<std::string>{"Init"});
    EXPECT_FALSE(manager.IsShowingBanner());
}

TEST_F(AdManagerTest, SuppressingWithoutAWantedBannerNeverReachesTheProvider) {
    proxy->remoteConfig->config = AdsConfigFrom(R"({"enable_banners": true, "banner_position": "top"})");
    auto manager = UpManager();
    // No banner is wanted yet, so neither call may reach the provider. In particular, lifting the
    // suppression must not bring up a banner that was never asked for.
    manager->SuppressBanner();
    manager->UnsuppressBanner();
    EXPECT_EQ(provider->calls, std::vector<std::string>{"Init"});
    manager->ShowBanner();
    manager->SuppressBanner();
    manager->UnsuppressBanner();
    // Once a banner is wanted, the three calls map one to one: show, hide, then show again with
    // the same position. Top is recorded as 1, and a config without a floor gives -1.
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"Init", "ShowBanner 1 -1", "HideBanner", "ShowBanner 1 -1"}));
}

TEST_F(AdManagerTest, BannersDisabledByTheConfigAreNotShown) {
    auto manager = UpManager();
    manager->ShowBanner(bfn::BannerPosition::Top);
    // The request is logged before the config is consulted, so both lines appear although nothing
    // is shown.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads] ShowBanner(Top)"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads] Banners are disabled by controller"));
    // Init is the only call: a banner the config disables is stopped in the manager.
    EXPECT_EQ(provider->calls, std::vector<std::string>{"Init"});
    EXPECT_FALSE(manager->IsShowingBanner());
}

TEST_F(AdManagerTest, TheBannerControllerFollowsTheConfigOnceThereIsOne) {
    bfn::AdManager manager(proxy);
    bfn::IBannerController& controller = *manager.BannerController();
    // Without a record the controller allows banners, while a record that leaves enable_banners
    // out forbids them, as the check after ConfigManager().Init() shows.
    EXPECT_TRUE(controller.BannerEnabled()) << "before any config";
    controller.SetBannerPosition(bfn::BannerPosition::Top);
    EXPECT_EQ(controller.GetBannerPosition(), bfn::BannerPosition::Top);
    proxy->remoteConfig->config = AdsConfigFrom(R"({"banner_position": "bottom"})");
    manager.ConfigManager().Init();
    EXPECT_FALSE(controller.BannerEnabled()) << "the record's enable_banners";
    // Before there was a record a position set here was kept. Now the record's bottom wins over
    // it.
    controller.SetBannerPosition(bfn::BannerPosition::Top);
    EXPECT_EQ(controller.GetBannerPosition(), bfn::BannerPosition::Bottom) << "setting it changes nothing seen";
}

TEST_F(AdManagerTest, ABannerImpressionIsReported) {
    // A fixed clock makes the banner timestamp exact. The 45 is in milliseconds and therefore
    // appears as .045 below.
    engine::DateTime::SetUtcClock([] { return engine::DateTime(2024, 3, 5, 7, 8, 9, 45, engine::DateTimeKind::Utc); });
    auto manager = UpManager();
    std::vector<bfn::AdWasShownEventArgs> shown;
    manager->BannerAdWasShown.Add([&](const bfn::AdWasShownEventArgs& args) { shown.push_back(args); });
    bfn::AdInfo banner{"banner-unit", "auction-9", "applovin", "creative-3", 0.0025};
    // For a banner the loaded event alone counts as an impression. No shown event is raised, and
    // all the reports below must come from this one call.
    provider->BannerAdLoaded.Raise(banner);

    // Compared as ordered pairs, so the kind of ad must be set first. The network and creative
    // keys carry a banner prefix, which keeps them apart from those of an interstitial.
    EXPECT_EQ(proxy->crashMetadata, (std::vector<std::pair<std::string, std::string>>{
                                        {"ad_type", "banner"},
                                        {"banner_ts", "2024-03-05 07:08:09.045"},
                                        {"banner_network", "applovin"},
                                        {"banner_creative_id", "creative-3"}}));
    const auto impressions = proxy->analytics->Named("Ad_Impression_Banner");
    ASSERT_EQ(impressions.size(), 1u);
    bfn::AnalyticsDictionary expected;
    // The config names no floor, so the impression carries the default of -1.
    expected.Set("cpm_floor", -1.0f);
    expected.Set("adunit", "banner-unit");
    expected.Set("network", "applovin");
    expected.Set("creative_id", "creative-3");
    expected.Set("revenue", engine::Decimal::FromDouble(0.0025));
    expected.Set("auction_id", "auction-9");
    expected.Set("mediation", "scripted");
    EXPECT_EQ(impressions[0]->Payload, expected);
    ASSERT_EQ(proxy->revenues.size(), 1u);
    EXPECT_EQ(proxy->revenues[0].currency, "USD");
    EXPECT_EQ(proxy->revenues[0].mediation, "scripted");
    EXPECT_EQ(proxy->revenues[0].adType, "banner");
    ASSERT_EQ(shown.size(), 1u);
    // A banner belongs to no placement, so listeners get an empty string.
    EXPECT_EQ(shown[0].Placement, "");
    EXPECT_EQ(shown[0].Ads, std::vector<bfn::AdInfo>{banner});

    provider->BannerAdClicked.Raise(banner);
    ASSERT_EQ(proxy->analytics->Named("Ad_Click_Banner").size(), 1u);
    // The floor is part of the impression's payload only and must not appear in the click's.
    EXPECT_EQ(proxy->analytics->Named("Ad_Click_Banner")[0]->Payload.Find("cpm_floor"), nullptr);
}

TEST_F(AdManagerTest, TheCrashTimestampHasMilliseconds) {
    // Each part is padded with zeros to a fixed width: month 3 becomes 03 and 45 ms becomes 045.
    // Without the padding, 45 ms would read as 450.
    EXPECT_EQ(bfn::AdManager::TimestampForCrashMetadata(engine::DateTime(2024, 3, 5, 7, 8, 9, 45, engine::DateTimeKind::Utc)),
              "2024-03-05 07:08:09.045");
    EXPECT_EQ(bfn::AdManager::TimestampForCrashMetadata(engine::DateTime(1999, 12, 31, 23, 59, 59, 999, engine::DateTimeKind::Utc)),
              "1999-12-31 23:59:59.999");
}

TEST_F(AdManagerTest, TheAdLogsArgumentSwitchesDebugLogsOn) {
    struct Case {
        std::vector<std::string> args;
        int stored;
    };
    // An argument without a value is treated like no argument: neither of the last two rows
    // switches the logs on.
    for (const Case& c : std::vector<Case>{{{"--adlogs", "1"}, 1}, {{"--adlogs", ""}, 0}, {{}, 0}}) {
        // The setting is stored and would carry over from the first row, making the later ones
        // look switched on.
        engine::StoredSettings::DeleteAll();
        // Registered before the manager is built, so that the arguments are there whenever it
        // reads them.
        engine::PlatformPlugins::RegisterClass(bfn::CommandLine::PluginClassName, engine::DesktopPlugins::CommandLine(c.args));
        bfn::AdManager manager(proxy);
        manager.SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
        auto init = manager.Init();
        // The default of -1 tells a setting that was never written from one stored as 0. Without
        // the argument nothing may be written at all.
        EXPECT_EQ(engine::StoredSettings::GetInt("BFN_AdManager_EnableDebugLogs", -1), c.stored ? 1 : -1)
            << c.args.size();
        EXPECT_EQ(manager.DebugLogsEnabled(), c.stored == 1);
    }
    bfn::AdManager manager(proxy);
    manager.SetDebugLogsEnabled(false);
    // Switching the logs off by hand does write a 0, unlike the rows above, where the key stays
    // absent.
    EXPECT_EQ(engine::StoredSettings::GetInt("BFN_AdManager_EnableDebugLogs", -1), 0);
}

TEST_F(AdManagerTest, TheSoundIsRestartedAfterEachAdAndAFailureOnlyLogged) {
    engine::AudioOutput::SetBackend(std::make_unique<engine::RecordingAudioBackend>());
    // The audio output owns the backend. This pointer is only borrowed, to read the counter and to
    // plant an error.
    auto* backend = engine::AudioOutput::BackendAs<engine::RecordingAudioBackend>();
    auto manager = UpManager();
    // Raising the event directly is enough, since the restart hangs on AdWasShown and not on a
    // real show.
    manager->AdWasShown.Raise(bfn::AdWasShownEventArgs{"level_end", {}});
    EXPECT_EQ(backend->restarts, 1);
    backend->restartError = "no device";
    EXPECT_NO_THROW(manager->AdWasShown.Raise(bfn::AdWasShownEventArgs{"level_end", {}}));
    // The failed attempt is counted too, which proves that the restart was tried again and the
    // error came from it.
    EXPECT_EQ(backend->restarts, 2);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "no device"));
}

// The manager's slots, over a provider that answers on cue.
class AdManagerLoadersTest : public bfn_test::AdSlotsTest {};

TEST_F(AdManagerLoadersTest, WithoutSlotLayoutsNothingLoads) {
    Up("");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] No adslot layout for interstitials"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] No adslot layout for rewarded videos"));
    EXPECT_TRUE(manager->InterstitialAdSlotLoaders().empty()) << "only the configured slots";
    manager->RequestRewardedVideo();
    manager->RequestInterstitial();
    // Requests without any slots end quietly: nothing is asked of the provider, no analytics are
    // sent and no warning is logged.
    EXPECT_TRUE(provider->requests.empty());
    EXPECT_TRUE(proxy->analytics->Named("Ad_Request_Rewarded").empty());
    EXPECT_TRUE(AdsLines(LogLevel::Warning).empty());
}

TEST_F(AdManagerLoadersTest, ResumingChecksTheUnitsOfRootSlotsOnly) {
    Up(R"("interstitial_adslots": {"adslots": {
        "p": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]},
        "c": {"parent": "p", "adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "c1"}}]}}},
      "rewarded_video_adslots": {"adslots": {
        "r": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "r1"}}]}}})");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Using server controlled interstitial adslot layout"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Using server controlled rewarded video adslot layout"));
    proxy->applicationPaused.Raise(true, 0.0f);
    EXPECT_TRUE(provider->expiryChecks.empty()) << "pausing checks nothing";
    // Coming back to the foreground is what triggers the expiry check, since an ad may have gone
    // stale in the meantime.
    proxy->applicationPaused.Raise(false, 3.0f);
    // Only p and r are roots. The unit c1 belongs to a child slot and is left out, while roots of
    // both kinds are covered by one resume.
    EXPECT_EQ(provider->expiryChecks, (std::vector<std::string>{"u1", "r1"}));
}

TEST_F(AdManagerLoadersTest, AnExpiredAdIsReplacedByANewPass) {
    Up(R"("rewarded_video_adslots": {"adslots": {
        "r": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "r1"}},
                          {"adunit": {"mediation": "cue", "android_adunit_id": "r2"}}]}}})");
    manager->RequestRewardedVideo();
    provider->LoadRewarded("r1");
    EXPECT_TRUE(manager->HasCachedRewardedVideo());
    const auto& unit = Slot("r")->AdSlotLayout()->AdUnits().at(0);
    // Expiry takes two steps here: the unit loses its loaded state, and then the event tells the
    // loader to begin again. Since r1 is the first unit in the list, it is asked for a second time
    // before r2 gets a turn.
    unit->SetIsLoaded(false);
    provider->RewardedAdExpired.Raise("r1");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Expired rewarded video (cue,\"r1\",rv)"));
    EXPECT_EQ(provider->requests, (std::vector<std::string>{"r1", "r1"})) << "the pass starts again from the top";
    EXPECT_FALSE(manager->HasCachedRewardedVideo());
}

TEST_F(AdManagerLoadersTest, TheInitialRequestLoadsTheRootSlots) {
    proxy->remoteConfig->config = bfn_test::AdsConfigFrom(R"({"interstitial_adslots": {"adslots": {
        "p": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]}}}})");
    manager = std::make_unique<bfn::AdManager>(proxy);
    manager->SetAdProviderFactory(std::make_shared<bfn_test::GivenAdProviderFactory>(provider));
    auto init = manager->Init();
    // Nobody calls RequestInterstitial in this test. With no delay in the config the initial
    // request is due at once, and the wait runs until it has been seen.
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted() && !provider->requests.empty(); }, 10));
    EXPECT_EQ(provider->requests, (std::vector<std::string>{"u1"}));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Request interstitial (cue,\"u1\",int)"));
}

// A manager whose own video provider offers one slot of its own unit.
class ManagerWithOwnVideoAds final : public bfn::AdManager {
public:
    ManagerWithOwnVideoAds(std::shared_ptr<bfn::IProxy> proxy, std::shared_ptr<bfn_test::CueAdProvider> own)
        : AdManager(std::move(proxy)), own(std::move(own)) {}

protected:
    // Init gets this provider in place of the manager's usual one, so the slot's requests can be
    // read from its list.
    std::shared_ptr<bfn::AdProvider> CreateBrightfenAdProvider() override { return own; }

private:
    std::shared_ptr<bfn_test::CueAdProvider> own;
};

TEST_F(AdManagerLoadersTest, TheOwnVideoSlotIsARootInterstitialSlot) {
    auto own = std::make_shared<bfn_test::CueAdProvider>("own");
    auto units = std::make_shared<bfn::AdUnitList>();
    // The long delay holds back the initial request, so the one request expected below is the
    // test's own.
    proxy->remoteConfig->config = AdsConfigFrom(R"({"interstitial_prefetch_delay": 100000})");
    manager = std::make_unique<ManagerWithOwnVideoAds>(proxy, own);
    manager->SetAdProviderFactory(std::make_shared<bfn_test::GivenAdProviderFactory>(provider));
    // The layout and this callback share the list of units. The unit is made only when the
    // callback runs, because a provider can make units only after its Init, and that has not
    // happened yet. The check for an empty list keeps a repeated call from adding the unit twice.
    own->layout = std::make_shared<bfn::ProxyAdSlotLayout>(units, [&] {
        if (units->empty()) units->push_back(own->GetInterstitialAdUnit("own_unit", "", nullptr));
    });
    auto init = manager->Init();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
    ASSERT_EQ(manager->RootInterstitialLoaders().size(), 1u);
    EXPECT_EQ(manager->RootInterstitialLoaders()[0]->Name(), "brightfen_interstitial");
    // With no slots in the config the own slot is the only one, so the list of all loaders and the
    // list of roots must be the same.
    EXPECT_EQ(manager->InterstitialAdSlotLoaders(), manager->RootInterstitialLoaders());
    manager->RequestInterstitial();
    // The load goes to the provider that made the unit and not to the manager's main one.
    EXPECT_EQ(own->requests, (std::vector<std::string>{"own_unit"}));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Request interstitial (own,\"own_unit\",int)"));
}

}  // namespace
