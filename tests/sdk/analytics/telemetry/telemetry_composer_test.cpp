/*
 * Builds telemetry from a packaged remote configuration document and checks that it follows the
 * `telemetry` record at the start and in later updates. A test writes the document, initialises
 * the provider, then makes and initialises the composer; a fetched document takes effect once it
 * has been handled and applied. The remaining cases check the adapters that pass ad events,
 * frames, start-up information and configuration on to telemetry, including what stands in when a
 * dependency is null.
 */
#include "sdk/analytics/telemetry/telemetry_composer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "sdk/analytics/telemetry/host_telemetry_proxy.h"
#include "sdk/analytics/telemetry/telemetry_config_registrar.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/sdk/core/remote_config_test_support.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Json;
using engine::LogLevel;
using telemetry_test::Line;

using bfn_test::SilentAdManager;

// Telemetry is on with a single metric, so each "Enable Metric" line in the log stands for one
// configuration pass.
const char* kBatteryOnly = R"({"enabled": true, "low_end_devices_enabled": true, "activation_rate": 1,
                               "enabled_metrics": ["Battery"]})";

class TelemetryComposerTest : public lexiburst::test::EngineTest {
protected:
    // The configs are registered before StartProvider creates the provider, and the resource root
    // has to match the directory that StartProvider writes to.
    void SetUp() override {
        rc_test::RegisterTestConfigs();
        bfn::TelemetryConfigRegistrar::RegisterRemoteConfig();
        engine::Resources::SetRoot(dataDir() / "resources");
        telemetry_test::VerboseTelemetryLogger();  // every level on
        events = bfn::LifecycleEventsFactory::CreateAsComponentOnNewSceneObject<bfn::LifecycleEvents>();
    }

    // The packaged document, with the telemetry record when one is given.
    static std::string Document(int chapterSetId, const char* telemetry) {
        Json document = rc_test::ValidDocument();
        document["configs"]["chapter_set"]["id"] = chapterSetId;
        if (telemetry) document["telemetry"] = Json::parse(telemetry);
        return document.dump();
    }
    void StartProvider(const char* telemetry) {
        // Written before the provider is created and initialised, so that the packaged document is
        // there to be loaded.
        sdk_test::WriteBytes(dataDir() / "resources" / "RemoteConfig.json", Document(1, telemetry));
        provider = bfn::RemoteConfigProviderFactory::CreateProvider(*bfn::LoggerFactory::Default(),
                                                                     std::make_shared<rc_test::FakeLoaderFactory>());
        provider->Initialize();
    }
    // The null arguments are dependencies these tests do without. The provider is not optional, as
    // the last test shows, so StartProvider has to run first.
    std::unique_ptr<bfn::TelemetryComposer> MakeComposer(std::shared_ptr<bfn::IAdManager> adManager = nullptr) {
        return std::make_unique<bfn::TelemetryComposer>(analytics, std::move(adManager), nullptr, *events,
                                                        *bfn::LoggerFactory::Default(), nullptr, provider);
    }
    std::size_t Count(LogLevel level, const std::string& message) {
        std::size_t count = 0;
        // Matches whole lines and counts repeats, since a second pass logs the same text again.
        for (const auto& line : log().Messages(level)) count += line == message ? 1 : 0;
        return count;
    }

    bfn::LifecycleEvents* events = nullptr;
    std::shared_ptr<bfn::RemoteConfigProvider> provider;
    std::shared_ptr<telemetry_test::RecordingAnalytics> analytics = std::make_shared<telemetry_test::RecordingAnalytics>();
};

TEST_F(TelemetryComposerTest, AnUpdateOfAnotherKeyStillMakesAPassWithTheUnchangedRecord) {
    StartProvider(kBatteryOnly);
    auto composer = MakeComposer();
    ASSERT_NE(composer->Telemetry(), nullptr);
    composer->Initialize();
    EXPECT_EQ(Count(LogLevel::Info, Line("Enable Metric: BatteryConsumption")), 1u);

    // A second view on the same provider, with a handler of its own, records what an update
    // carries.
    bfn::HostTelemetryRemoteConfig view(provider);
    std::vector<std::shared_ptr<const bfn::ITelemetryConfigData>> passes;
    view.AddTelemetryConfigUpdatedHandler([&](auto config) { passes.push_back(config); });
    // Only the chapter set id goes from 1 to 2; the telemetry record is the same text. The handler
    // still has to run once.
    provider->HandleFetchedConfig(Document(2, kBatteryOnly));
    provider->ApplyFetchedConfig();

    ASSERT_EQ(passes.size(), 1u);
    ASSERT_NE(passes[0], nullptr);
    EXPECT_TRUE(passes[0]->Enabled());
    EXPECT_EQ(passes[0]->EnabledMetrics(), (std::vector<std::string>{"Battery"}));
    // One line comes from Initialize and one from the update.
    EXPECT_EQ(Count(LogLevel::Info, Line("Enable Metric: BatteryConsumption")), 2u) << "telemetry took the pass too";
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(TelemetryComposerTest, WithoutATelemetryRecordTelemetryStaysOff) {
    StartProvider(nullptr);
    bfn::HostTelemetryRemoteConfig view(provider);
    // A missing record reads as a null config, and an update hands null to the handler as well, so
    // a handler has to check before using it.
    EXPECT_EQ(view.Config(), nullptr);
    std::vector<std::shared_ptr<const bfn::ITelemetryConfigData>> passes;
    view.AddTelemetryConfigUpdatedHandler([&](auto config) { passes.push_back(config); });

    auto composer = MakeComposer();
    composer->Initialize();
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("SetEnabled: False")));
    EXPECT_FALSE(log().Contains(LogLevel::Info, Line("SetEnabled: True")));

    // Again only the chapter set id changes. The pass carries null and must not switch telemetry
    // on.
    provider->HandleFetchedConfig(Document(2, nullptr));
    provider->ApplyFetchedConfig();
    ASSERT_EQ(passes.size(), 1u) << "a pass, carrying no record";
    EXPECT_EQ(passes[0], nullptr);
    EXPECT_FALSE(log().Contains(LogLevel::Info, Line("SetEnabled: True")));
}

TEST_F(TelemetryComposerTest, TheAdsHelperRaisesBothAdEventsWithoutTheirArguments) {
    auto adManager = std::make_shared<SilentAdManager>();
    bfn::HostTelemetryAdsHelper helper(adManager);
    std::vector<std::string> heard;
    helper.AddAdWillBeShownHandler([&] { heard.push_back("will"); });
    helper.AddAdWasShownHandler([&] { heard.push_back("was"); });
    // The events are raised with arguments while the handlers take none: the helper drops them and
    // keeps the two events apart.
    adManager->AdWillBeShown.Raise(bfn::AdWillBeShownEventArgs{"level_end"});
    adManager->AdWasShown.Raise(bfn::AdWasShownEventArgs{"level_end", {}});
    EXPECT_EQ(heard, (std::vector<std::string>{"will", "was"}));
}

TEST_F(TelemetryComposerTest, WithNoAdManagerTheNullHelperStandsIn) {
    StartProvider(nullptr);
    // The two proxies differ only in the ad manager, so the difference in helper type comes from
    // that argument alone.
    const bfn::HostTelemetryProxy withAds(analytics, std::make_shared<SilentAdManager>(), nullptr, *events,
                                          *bfn::LoggerFactory::Default(), nullptr, provider);
    const bfn::HostTelemetryProxy without(analytics, nullptr, nullptr, *events, *bfn::LoggerFactory::Default(),
                                          nullptr, provider);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::HostTelemetryAdsHelper>(withAds.AdsHelper()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::NullTelemetryAdsHelper>(without.AdsHelper()), nullptr);
    EXPECT_FALSE(without.StartupInfoProvider()->FirstStartup()) << "no app information: not a first start";
    // -1 marks an unknown time, the same value the collectors registry hands on when it has no
    // clock.
    EXPECT_EQ(without.StartupInfoProvider()->GetTimeFromStartup(), -1);
}

TEST_F(TelemetryComposerTest, TheLifecycleHelperPassesFramesOnWithTheirDelta) {
    bfn::HostTelemetryLifecycleHelper helper(*events);
    std::vector<float> deltas;
    helper.AddUpdateHandler([&](float delta) { deltas.push_back(delta); });
    // Each frame calls the handler once with its own delta, not a running total: 0.25, then 0.5
    // rather than 0.75.
    StepFrame(0.25);
    StepFrame(0.5);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0], 0.25f);
    EXPECT_FLOAT_EQ(deltas[1], 0.5f);
}

TEST_F(TelemetryComposerTest, WithoutRemoteConfigurationTheComposerRefusesToBuild) {
    // The constructor itself throws on a null provider, so a missing configuration shows when the
    // composer is built and not later in Initialize.
    EXPECT_THROW(bfn::TelemetryComposer(analytics, nullptr, nullptr, *events, *bfn::LoggerFactory::Default(), nullptr,
                                        nullptr),
                 std::invalid_argument);
}

}  // namespace
