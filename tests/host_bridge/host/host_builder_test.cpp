/*
 * Covers the host from its composer table to a running game. Builder fills the table, Host
 * initialises the rows in order, and HostBuilder brings a host up and then starts the game online
 * when remote configuration arrives, or offline after five seconds of game time. Time moves only
 * as the tests step frames or fake composers advance the clock. Fakes get in by replacing table
 * rows, and the fixture records host events with their game second. The later tests check which
 * configuration records are registered, and when.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "host_bridge/host/host_events.h"
#include "host_bridge/host/host_service.h"
#include "host_bridge/host/host_state.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/ads/core/analytics_helper.h"
#include "sdk/ads/core/revenue/revenue_configs.h"
#include "sdk/analytics/sinks/analytics_remote_config.h"
#include "sdk/analytics/sinks/host_firebase_config.h"
#include "sdk/core/app_info/debug_config.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_processor.h"
#include "sdk/core/remote_config/remote_config_registry.h"
#include "sdk/engagement/flow/localization_config_info.h"
#include "sdk/engagement/notifications/popup_trigger_config.h"
#include "sdk/engagement/notifications/push_notifications_popup_config.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

// Stands in a composer row; its initialisation takes the time it is given on
// the test's clock, or fails.
template <typename Row>
class TimedComposer : public Row {
public:
    // The clock and the duration come first, and anything after them goes to the row's own
    // constructor. The clock is held by reference, so it has to outlive the composer.
    template <typename... Args>
    TimedComposer(engine::ManualClock& clock, double seconds, Args&&... args)
        : Row(std::forward<Args>(args)...), _clock(clock), _seconds(seconds) {}
    void Initialize() override {
        ++initializeCalls;
        // The host takes this advance for the row's own duration: 0.150 seconds here becomes "150
        // ms" in its log line.
        _clock.Advance(_seconds);
    }
    int initializeCalls = 0;

private:
    engine::ManualClock& _clock;
    double _seconds;
};
class SlowConsentComposer final : public TimedComposer<bfn::GoogleCmpComposer> {
    using TimedComposer::TimedComposer;
};
class QuickPopupComposer final : public TimedComposer<bfn::NativePopupComposer> {
    using TimedComposer::TimedComposer;
};

// Throws from the eleventh row of the order, which leaves ten rows before it that succeed.
class FailingLiveOpsComposer final : public bfn::LiveOpsComposer {
public:
    FailingLiveOpsComposer() = default;
    void Initialize() override { throw std::runtime_error("live-ops went away"); }
};
// Sits two rows behind the live-ops row, so its count tells whether initialisation went on past a
// failure there. The override does not call the base version.
class CountingCrashlyticsComposer final : public bfn::CrashlyticsComposer {
public:
    CountingCrashlyticsComposer() : CrashlyticsComposer(*bfn::LoggerFactory::Default(), nullptr, nullptr) {}
    void Initialize() override { ++initializeCalls; }
    int initializeCalls = 0;
};

// Only the playable notice is counted; the other calls are accepted and dropped.
class CountingTelemetry final : public bfn::ITelemetry {
public:
    void Initialize() override {}
    void StartTrace(const std::string&) override {}
    void StopTrace(const std::string&) override {}
    void SetAttribute(const std::string&, const std::string&, const std::string&) override {}
    void SetMetric(const std::string&, const std::string&, std::int64_t) override {}
    void NotifyGameIsPlayable() override { ++playable; }
    int playable = 0;
};
class FakeTelemetryComposer final : public bfn::TelemetryComposer {
public:
    // Passes the ready-made telemetry to the base row, so that the host notifies the test's own
    // counter.
    FakeTelemetryComposer(std::shared_ptr<bfn::ITelemetry> telemetry, bfn::ILifecycleEvents& /*lifecycle*/)
        : TelemetryComposer(std::move(telemetry)) {}
};

// The order in which the rows stand in the table and are initialised. A new row has to be entered
// here at its place, and one put ahead of LiveOpsComposer also changes the ten timing lines that
// the failing-composer test counts.
const std::vector<std::string> kComposerOrder = {
    "GoogleCmpComposer",       "NativePopupComposer",       "AppLifecycleComposer", "AdvertisingIdComposer",
    "UtilitiesComposer",       "HapticFeedbackComposer",    "RemoteConfigComposer", "I2LocComposer",
    "RemoteConfigDataSourceComposer", "AppInfoComposer",    "LiveOpsComposer",      "AnalyticsComposer",
    "CrashlyticsComposer",     "ZendeskComposer",           "SessionComposer",      "PushNotificationsComposer",
    "DeepLinksComposer",       "AdsComposer",               "PopupsComposer",       "AttributionComposer",
    "TelemetryComposer",       "GameServerComposer"};

// Collects the lines whatever their level, because a slow row is logged as a warning and the
// others as info. They stay in the order in which they were logged.
std::vector<std::string> TimingLines(const test::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        if (entry.message.find("Initialized composer ") != std::string::npos) lines.push_back(entry.message);
    return lines;
}

class HostBuilderTest : public test::EngineTest {
protected:
    void SetUp() override {
        // An entry joins the kind of start with the game second, as in "offline@5", so comparing
        // one list checks order, number and time together.
        onlineToken = HostEvents::OnHostInitialisedOnline.Add([this] { events.push_back("online@" + Now()); });
        offlineToken = HostEvents::OnHostInitialisedOffline.Add([this] { events.push_back("offline@" + Now()); });
        builtToken = HostEvents::HostBuilt.Add([this] { ++built; });
    }
    // Adds a half before cutting to whole seconds: a time-out seen one frame late, at 5.017, gives
    // 5.517 and so reads as 5.
    static std::string Now() { return std::to_string(static_cast<int>(engine::Time::time + 0.5)); }
    // Steps 60 frames a second up to the given game time.
    void StepTo(double seconds) {
        while (engine::Time::time + 1e-9 < seconds) StepFrame();
    }
    // Plays the server's part by handing the packaged document to the provider as if it had just
    // been fetched, so an online start needs no network.
    void Fetch(HostBuilder& builder) {
        builder.RemoteConfigProvider()->HandleFetchedConfig(engine::Resources::LoadText("RemoteConfig"));
    }

    std::vector<std::string> events;
    int built = 0;
    engine::EventToken onlineToken = 0, offlineToken = 0, builtToken = 0;
    // The hosts these tests build themselves look for no server of the shell's.
    test::ScopedHostGameServer refusedServer{test::RefusedGameServer()};
};

TEST_F(HostBuilderTest, BuildsEveryComposerInItsOrderAndTheHostOverThem) {
    Builder builder;
    const auto host = builder.Build();
    std::vector<std::string> names;
    for (const auto& entry : builder.Composers().Entries()) {
        // typeid gives the concrete class only when it is applied to an object or a reference; on
        // the pointer it would name the pointer type.
        const bfn::IHostComposer& composer = *entry.composer;
        names.push_back(bfn::SimpleTypeName(typeid(composer)));
    }
    EXPECT_EQ(names, kComposerOrder);
    EXPECT_TRUE(builder.ValidManufacturers().empty());
    // Without a call to WithHapticFeedbackComposer the list is empty, both in the builder and in
    // the row.
    EXPECT_EQ(builder.HapticFeedbackComposer()->ValidManufacturers(), std::vector<std::string>{});

    // What later modules hand out stays none; what callers need now is there.
    ASSERT_NE(host->Analytics(), nullptr) << "the pipeline, not yet started";
    ASSERT_NE(host->SessionInfoProvider(), nullptr);
    EXPECT_EQ(host->SessionInfoProvider()->SessionId(), 0) << "no session before the host initialises";
    // One object answers under both names, so the session id cannot differ between them.
    EXPECT_EQ(host->SessionService(), host->SessionInfoProvider());
    ASSERT_NE(host->AdManager(), nullptr) << "the desktop's ad manager";
    EXPECT_FALSE(host->AdManager()->HasCachedRewardedVideo());
    ASSERT_NE(host->HapticFeedback(), nullptr) << "the desktop device";
    EXPECT_FALSE(host->HapticFeedback()->IsHapticSupported());
    EXPECT_NE(host->Telemetry(), nullptr) << "built over the host's services";
    ASSERT_NE(host->AdvertisingIdManager(), nullptr);
    EXPECT_EQ(host->AdvertisingIdManager()->AdvertisingId(), bfn::AdvertisingIdConstants::ZeroAdvertisingId);
    ASSERT_NE(host->I2LocService(), nullptr);
    EXPECT_FALSE(host->I2LocService()->CurrentLanguageCode().empty());
    ASSERT_NE(host->PopupManager(), nullptr);
    // The popups read remote configuration, which the host initialises first.
    host->RemoteConfigProvider()->Initialize();
    const auto popups = host->PopupManager()->ShowPopups("start");
    // The popups may need several frames, so the test steps until the task is done and does not
    // expect it at once.
    ASSERT_TRUE(StepUntil([&] { return popups.IsCompleted(); }));
    EXPECT_TRUE(popups.IsCompletedSuccessfully());
    EXPECT_NE(host->RemoteConfigProvider(), nullptr);
    EXPECT_NE(host->RemoteConfigDataSourceProvider(), nullptr);
    EXPECT_NE(host->AppInfoProvider(), nullptr);
    EXPECT_NE(host->LoggerFactory(), nullptr);
    EXPECT_NE(host->TickableService(), nullptr);
    EXPECT_NE(host->DeepLinks(), nullptr);
    ASSERT_NE(host->PurchasingManager(), nullptr);
    EXPECT_EQ(host->PurchasingManager()->GetProductMetadata("7.99_pkg_lexi_bu_nc_no_ads").IsoCurrencyCode(), "USD");
}

TEST_F(HostBuilderTest, TheManufacturerListReachesTheHapticsComposer) {
    Builder builder;
    // The list is given before Build, which is what makes the composer that holds it.
    builder.WithHapticFeedbackComposer({"Google", "Samsung"}).Build();
    EXPECT_EQ(builder.HapticFeedbackComposer()->ValidManufacturers(), (std::vector<std::string>{"Google", "Samsung"}));
}

TEST_F(HostBuilderTest, AHostWithoutOneOfItsRowsCannotBeMade) {
    Builder builder;
    builder.Build();
    HostComposerTable table = builder.Composers();
    // Rows are looked up by type. The first call finds the session row and removes it; the second
    // reports that there is nothing left to remove.
    ASSERT_TRUE(table.Remove<bfn::SessionComposer>());
    EXPECT_FALSE(table.Remove<bfn::SessionComposer>());
    try {
        // Host looks for its rows in the constructor, so a missing one shows here and not later,
        // at first use.
        Host host(table);
        FAIL() << "a host without its session row";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The given key 'SessionComposer' was not present in the dictionary.");
    }
    // Add refuses a type that is already in the table. Replacing a row is what Set does, as the
    // timing test shows.
    EXPECT_THROW(table.Add(builder.Composers().Get<bfn::UtilitiesComposer>()), std::invalid_argument);
}

// The warnings are compared in full. The infos give only the first lines expected, and the
// remaining ones are checked by their number.
struct TimingCase {
    const char* name;
    bfn::LogLevel level;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
};

// Parameters print as their names, so test listings stay the same run to run.
void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

class HostTimingTest : public HostBuilderTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(HostTimingTest, SlowComposersAreLoggedAsWarningsAndTheRestAsInfo) {
    const TimingCase& c = GetParam();
    Builder builder;
    builder.Build();
    HostComposerTable table = builder.Composers();
    auto slow = std::make_shared<SlowConsentComposer>(clock(), 0.150);
    auto quick = std::make_shared<QuickPopupComposer>(clock(), 0.040);
    table.Set<bfn::GoogleCmpComposer>(slow);
    table.Set<bfn::NativePopupComposer>(quick);
    Host host(table);
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(c.level);
    // Drops whatever building logged, so that only the lines of Initialize are examined.
    log().Clear();

    host.Initialize();

    // The log level decides which lines appear, not which rows run, so both counts are 1 in each
    // case.
    EXPECT_EQ(slow->initializeCalls, 1);
    EXPECT_EQ(quick->initializeCalls, 1);
    std::vector<std::string> warnings, infos;
    for (const auto& line : log().Messages(LogLevel::Warning))
        if (line.find("Initialized composer") != std::string::npos) warnings.push_back(line);
    for (const auto& line : log().Messages(LogLevel::Info))
        if (line.find("Initialized composer") != std::string::npos) infos.push_back(line);
    EXPECT_EQ(warnings, c.warnings);
    // Has to stop the test, because the next line takes that many elements and would run past the
    // end of a shorter list.
    ASSERT_GE(infos.size(), c.infos.size());
    EXPECT_EQ(std::vector<std::string>(infos.begin(), infos.begin() + c.infos.size()), c.infos);
    // With 22 rows and the slow one logged as a warning, 21 info lines remain. Where infos are
    // filtered out there must be none at all.
    if (c.infos.empty()) EXPECT_TRUE(infos.empty());
    else EXPECT_EQ(infos.size(), kComposerOrder.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HostTimingTest,
    ::testing::Values(
        TimingCase{"Info", bfn::LogLevel::Info, {"[BFNSDK][Host] Initialized composer SlowConsentComposer in 150 ms."},
                   {"[BFNSDK][Host] Initialized composer QuickPopupComposer in 40 ms.",
                    "[BFNSDK][Host] Initialized composer AppLifecycleComposer in 0 ms."}},
        TimingCase{"WarningOnly", bfn::LogLevel::Warning,
                   {"[BFNSDK][Host] Initialized composer SlowConsentComposer in 150 ms."}, {}},
        TimingCase{"WarningOff", bfn::LogLevel::Error, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostBuilderTest, ConcurrentWaitsShareOneBringUpAndALaterOneIsAnsweredAtOnce) {
    HostBuilder* builder = test::CreateHostBuilder();
    EXPECT_FALSE(builder->InitializationTask().IsValid()) << "bring-up waits for the first wait";
    EXPECT_EQ(builder->Host(), nullptr);
    EXPECT_EQ(builder->AppInfoProvider(), nullptr);

    // Three waits are begun in a row, one of them through the service interface, and no frame is
    // stepped before they are checked.
    auto first = builder->WaitForInitialization();
    auto second = builder->WaitForInitialization();
    auto throughService = IHostService::GetHostAsync();

    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted() && throughService.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    EXPECT_TRUE(second.GetResult());
    EXPECT_EQ(throughService.GetResult(), builder);
    // A second bring-up would have raised HostBuilt again.
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(builder->IsInitialized());
    EXPECT_NE(builder->Host(), nullptr);
    EXPECT_EQ(HostBuilder::Instance(), builder);
    EXPECT_EQ(HostState::InitialisationStatus, ServerInitialisationType::None)
        << "being initialised says nothing of remote configuration";
}

TEST_F(HostBuilderTest, RemoteConfigurationWithinTheTimeOutBringsTheHostOnlineOnly) {
    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    StepTo(3.0);
    EXPECT_FALSE(HostState::Initialisated());
    Fetch(*builder);
    EXPECT_EQ(HostState::InitialisationStatus, ServerInitialisationType::InitialisedOnline);
    // Goes past the five-second mark on purpose: once the host is online, the time-out must add no
    // offline event.
    StepTo(6.0);
    EXPECT_EQ(events, (std::vector<std::string>{"online@3"}));
    EXPECT_EQ(HostState::InitialisationStatus, ServerInitialisationType::InitialisedOnline);
}

TEST_F(HostBuilderTest, RemoteConfigurationAfterTheTimeOutFollowsTheOfflineStart) {
    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    // The two checks lie one frame, 1/60 of a second, on either side of five seconds. That fixes
    // the time-out while allowing for rounding in the summed frame times.
    StepTo(5.0 - 1.0 / 60.0);
    EXPECT_TRUE(events.empty());
    StepTo(5.0 + 1.0 / 60.0);
    EXPECT_EQ(HostState::InitialisationStatus, ServerInitialisationType::InitialisedOffline);
    StepTo(8.0);
    // A late configuration is still taken: the status moves from offline to online and both events
    // are kept, in that order.
    Fetch(*builder);
    EXPECT_EQ(events, (std::vector<std::string>{"offline@5", "online@8"}));
    EXPECT_EQ(HostState::InitialisationStatus, ServerInitialisationType::InitialisedOnline);
    // The handler ran once: a second fetch is applied by nobody.
    Fetch(*builder);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(HostBuilderTest, TheShopCatalogueIsFetchedOnceWhenTheHostIsFirstUp) {
    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    // Set after BringUp because bringing the host up sets the log level itself, as the environment
    // test shows. At a stricter level the counted line would not appear.
    builder->LoggerFactory()->Settings().SetLogLevel(bfn::LogLevel::Info);
    // A fetch without a catalogue logs this line, so counting lines counts fetches. The whole log
    // is counted each time, and the result is a running total.
    const auto fetches = [&] {
        std::size_t count = 0;
        for (const auto& line : log().Messages(engine::LogLevel::Info))
            if (line.find("<PurchasingManager> No shop catalogue at start-up") != std::string::npos) ++count;
        return count;
    };
    StepTo(4.9);
    EXPECT_EQ(fetches(), 0u);
    // The desktop's live-ops client has no server, so there is no catalogue yet.
    StepTo(5.2);
    EXPECT_EQ(fetches(), 1u);
    // Coming online after the offline start must not fetch the catalogue again, so the total stays
    // at 1.
    Fetch(*builder);
    StepTo(6.0);
    EXPECT_EQ(fetches(), 1u);
    // The packaged configuration runs no own video ads, which is no warning.
    EXPECT_EQ(log().Messages(engine::LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(HostBuilderTest, TheTimeOutFollowsGameTimeNotTheWallClock) {
    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    // At half speed a time-out measured on the wall clock would have fired during the six seconds
    // stepped next, as only three of them pass in the game.
    engine::Time::timeScale = 0.5f;
    StepFrames(6 * 60);  // six seconds on the clock, three in the game
    EXPECT_TRUE(events.empty());
    engine::Time::timeScale = 1.0f;
    // Game time resumes from three seconds, so about two more are needed before the time-out
    // fires.
    StepTo(5.1);
    EXPECT_EQ(events, (std::vector<std::string>{"offline@5"}));
}

TEST_F(HostBuilderTest, AFailingComposerLeavesTheLaterOnesUninitializedAndTheTimeOutStillFires) {
    auto crashlytics = std::make_shared<CountingCrashlyticsComposer>();
    // The callback changes the table that the host is made from, so both fakes take part in this
    // bring-up.
    HostBuilder* builder = test::CreateHostBuilder([&](HostComposerTable& table) {
        table.Set<bfn::LiveOpsComposer>(std::make_shared<FailingLiveOpsComposer>());
        table.Set<bfn::CrashlyticsComposer>(crashlytics);
    });
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
    test::BringUp(*builder);

    const auto lines = TimingLines(log());
    // The failing row writes no timing line of its own, which leaves the ten rows before it.
    ASSERT_EQ(lines.size(), 10u);  // up to and including the app information
    EXPECT_NE(lines.back().find("AppInfoComposer"), std::string::npos);
    EXPECT_EQ(crashlytics->initializeCalls, 0);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "live-ops went away"));
    // The host was built and only its initialisation failed, so HostBuilt is still raised. The
    // next test, where building itself fails, expects 0.
    EXPECT_EQ(built, 1);

    StepTo(5.1);
    // The time-out does not depend on all rows having been initialised, so the game gets its
    // offline start.
    EXPECT_EQ(HostState::InitialisationStatus, ServerInitialisationType::InitialisedOffline);
    EXPECT_EQ(events, (std::vector<std::string>{"offline@5"}));
}

TEST_F(HostBuilderTest, AHostThatCannotBeBuiltAnswersFalseAndTheGameStillComesUpOffline) {
    // The component is made by hand here, as the failing factory has to be in place before the
    // bring-up starts.
    auto* builder = engine::SceneObject::Create("HostBuilder")->AddComponent<HostBuilder>();
    builder->hostFactory = []() -> std::shared_ptr<Host> { throw std::runtime_error("no host today"); };
    // The factory's exception is caught and logged during bring-up; the waiting caller gets false
    // and no exception.
    EXPECT_FALSE(test::BringUp(*builder));
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(builder->IsInitialized());
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "no host today"));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[HostBuilder] Failed to initialize Host: "));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[HostBuilder] Initialization task completed but IsInitialized is still false"));
    StepTo(5.1);
    // Even with no host at all the offline event comes at five seconds, so a game waiting for it
    // is not held up.
    EXPECT_EQ(events, (std::vector<std::string>{"offline@5"}));
}

struct EnvironmentCase {
    const char* name;
    int environment;
    bfn::LogLevel level;
};

// Parameters print as their names, so test listings stay the same run to run.
void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class HostEnvironmentTest : public HostBuilderTest, public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(HostEnvironmentTest, TheLibraryLogsAtInfoOnStagingAndOnlyErrorsElsewhere) {
    const auto root = dataDir() / "resources";
    std::filesystem::create_directories(root);
    // The number is written between two raw strings; for Staging the file reads
    // {"_data":{"app_id":"lexiburst","environment":1}}.
    std::ofstream(root / "AppData.json") << R"({"_data":{"app_id":"lexiburst","environment":)"
                                         << GetParam().environment << "}}";
    // The root is changed before the builder exists, so that its bring-up reads the environment
    // written above.
    engine::Resources::SetRoot(root);
    // Verbose is the expected result of neither case, so the check below passes only if the
    // bring-up has set the level itself.
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    EXPECT_EQ(builder->LoggerFactory()->Settings().LogLevel(), GetParam().level);
}

// 1 is Staging and gives Info; 0 is Production and gives Error.
INSTANTIATE_TEST_SUITE_P(Environments, HostEnvironmentTest,
                         ::testing::Values(EnvironmentCase{"Staging", 1, bfn::LogLevel::Info},
                                           EnvironmentCase{"Production", 0, bfn::LogLevel::Error}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostBuilderTest, TheFirstSceneLoadAfterBringUpTellsTelemetryTheGameIsPlayable) {
    auto telemetry = std::make_shared<CountingTelemetry>();
    HostBuilder* builder = test::CreateHostBuilder([&](HostComposerTable& table) {
        // The lifecycle events come from the row already in the same table, so the fake is wired
        // to the events this host uses.
        table.Set<bfn::TelemetryComposer>(std::make_shared<FakeTelemetryComposer>(
            telemetry, table.Get<bfn::AppLifecycleComposer>()->LifecycleEvents()));
    });
    // The scenes are registered with empty set-up functions; the test needs only the fact that
    // they load.
    engine::SceneManager::Register("First", [](engine::Scene&) {});
    engine::SceneManager::Register("Second", [](engine::Scene&) {});
    ASSERT_TRUE(test::BringUp(*builder));
    // The bring-up alone is not the signal; a scene has to load after it.
    EXPECT_EQ(telemetry->playable, 0);

    engine::SceneManager::LoadScene("First");
    // Loading takes effect as frames go by, so a few are stepped before the count is read.
    StepFrames(3);
    EXPECT_EQ(telemetry->playable, 1);
    const auto infos = log().Messages(LogLevel::Info);
    // The line is matched in full and must occur exactly once; the count after the second scene
    // shows that it is not repeated.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "[HostBuilder] TelemetryNotifyPlayableGame"), 1);
    engine::SceneManager::LoadScene("Second");
    StepFrames(3);
    EXPECT_EQ(telemetry->playable, 1);
    const auto later = log().Messages(LogLevel::Info);
    EXPECT_EQ(std::count(later.begin(), later.end(), "[HostBuilder] TelemetryNotifyPlayableGame"), 1);
    EXPECT_EQ(HostBuilder::Instance(), builder) << "the builder survives scene loads";
}

TEST_F(HostBuilderTest, TheGameRecordsAreRegisteredBeforeRemoteConfigurationFirstReadsItsDocuments) {
    // The record must be unknown at first. Otherwise a registration left from an earlier test
    // could make the next check pass.
    EXPECT_EQ(bfn::RemoteConfigRegistry::Find(typeid(GameSettingsConfigDataModel)), nullptr);
    HostBuilder* builder = test::CreateHostBuilder();
    // Read before BringUp, which shows that creating the builder is enough to register the record.
    const auto* definition = bfn::RemoteConfigRegistry::Find(typeid(GameSettingsConfigDataModel));
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->Key, "game_settings_config");
    ASSERT_TRUE(test::BringUp(*builder));
    // The packaged document's record is current as soon as the host is up.
    const auto settings = builder->RemoteConfigDataSourceProvider()->Load<GameSettingsConfigDataModel>();
    ASSERT_FALSE(settings.IsError());
    ASSERT_NE(settings.Result->legalConfig, nullptr);
    EXPECT_EQ(settings.Result->legalConfig->supportEmail->email, "support@lexiburst.example");
}

TEST_F(HostBuilderTest, TheAnalyticsRecordsAreRegisteredOnceTheBuilderHasWoken) {
    // Checked ahead of the builder, so that the registrations found below can only come from its
    // creation.
    EXPECT_EQ(bfn::RemoteConfigRegistry::Find(typeid(bfn::AnalyticsRemoteConfig)), nullptr);
    HostBuilder* builder = test::CreateHostBuilder();
    const auto* analytics = bfn::RemoteConfigRegistry::Find(typeid(bfn::AnalyticsRemoteConfig));
    const auto* firebase = bfn::RemoteConfigRegistry::Find(typeid(bfn::HostFirebaseConfig));
    ASSERT_NE(analytics, nullptr);
    ASSERT_NE(firebase, nullptr);
    EXPECT_EQ(analytics->Key, "");
    // A record that is not required may be missing from the document without making it fail, and
    // this one is missing from the packaged document.
    EXPECT_FALSE(analytics->IsRequired);
    EXPECT_EQ(firebase->Key, "firebase_config");
    EXPECT_FALSE(firebase->IsRequired);
    ASSERT_TRUE(test::BringUp(*builder));
    // The packaged document has no analytics settings: the record reads as its defaults.
    const auto record = builder->RemoteConfigDataSourceProvider()->Load<bfn::AnalyticsRemoteConfig>();
    ASSERT_FALSE(record.IsError());
    EXPECT_EQ(record.Result->AnalyticsBatchingDelay(), 0);
    // The optional stays empty, which a caller can tell apart from a setting that was given.
    EXPECT_FALSE(record.Result->AnalyticsMilestones().has_value());
}

TEST_F(HostBuilderTest, TheRevenueRecordsAreRegisteredAndAnImpressionReachesTheRevenueTrackers) {
    EXPECT_EQ(bfn::RemoteConfigRegistry::Find(typeid(bfn::RevenueThresholdConfig)), nullptr);
    HostBuilder* builder = test::CreateHostBuilder();
    // Both revenue records have to meet the same terms, so they are run through one set of checks.
    for (const auto* definition : {bfn::RemoteConfigRegistry::Find(typeid(bfn::RevenueThresholdConfig)),
                                   bfn::RemoteConfigRegistry::Find(typeid(bfn::TimeFrameConfig))}) {
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->Key, "");
        EXPECT_FALSE(definition->IsRequired);
    }
    ASSERT_TRUE(test::BringUp(*builder));
    // The packaged document sets neither: the records read as their defaults.
    const auto threshold = builder->RemoteConfigDataSourceProvider()->Load<bfn::RevenueThresholdConfig>();
    ASSERT_FALSE(threshold.IsError());
    EXPECT_EQ(threshold.Result->Threshold, engine::Decimal(0));
    // Unset steps are an empty optional, while the unset threshold reads as the number 0.
    EXPECT_FALSE(threshold.Result->ThresholdSteps.has_value());
    const auto frame = builder->RemoteConfigDataSourceProvider()->Load<bfn::TimeFrameConfig>();
    ASSERT_FALSE(frame.IsError());
    EXPECT_EQ(frame.Result->TimeFrameInHours, 0);

    const auto analytics = builder->Analytics();
    ASSERT_NE(analytics, nullptr);
    // Starts at 0 because no such event may have been counted yet. The result of the lookup is not
    // checked, and only the difference between the two counts matters.
    std::int32_t before = 0;
    analytics->EventCounter()->TryGetEventCount("client_ad_revenue", before);
    auto payload = std::make_shared<bfn::AnalyticsDictionary>();
    payload->Set("mediation", std::string("Dummy"));
    payload->Set("network", std::string("dummy"));
    payload->Set("adunit", std::string("unit"));
    payload->Set("revenue", engine::Decimal(25, 4));
    // What is sent is a banner impression, but the event counted is client_ad_revenue, which the
    // test never sends itself. A rise by one therefore shows that the revenue trackers are
    // connected to the pipeline.
    bfn::AnalyticsExtensions::SendAdEvent(*analytics, "Ad_Impression_Banner", payload);
    std::int32_t after = 0;
    analytics->EventCounter()->TryGetEventCount("client_ad_revenue", after);
    EXPECT_EQ(after, before + 1);
    // The file on disk shows that the impression also reached the threshold tracking, which stores
    // its data there.
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "AdsEvents" / "RevenueThresholdData.json"));
}

TEST_F(HostBuilderTest, TheLibrarysOwnRecordsAreRegisteredSoADebugRecordTurnsDebugModeOn) {
    EXPECT_EQ(bfn::RemoteConfigRegistry::Find(typeid(bfn::DebugConfig)), nullptr);
    HostBuilder* builder = test::CreateHostBuilder();
    const auto* definition = bfn::RemoteConfigRegistry::Find(typeid(bfn::DebugConfig));
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->Key, "debug");
    EXPECT_FALSE(definition->IsRequired);
    ASSERT_TRUE(test::BringUp(*builder));

    // The packaged document does not turn debug mode on, so the change seen below comes from the
    // added record.
    EXPECT_FALSE(IsDebugModeEnabledQry::Execute());
    // Parsed as ordered JSON, so the document keeps its key order when it is written out again.
    auto document = nlohmann::ordered_json::parse(engine::Resources::LoadText("RemoteConfig").value());
    document["debug"] = {{"enabled", true}};
    // The full packaged document is sent with the debug record added, not that record alone,
    // because required records missing from a document make it fail as a whole.
    builder->RemoteConfigProvider()->HandleFetchedConfig(document.dump());
    EXPECT_TRUE(IsDebugModeEnabledQry::Execute());
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Error, "no config definition was registered"));
}

TEST_F(HostBuilderTest, AFirstStartOnTheDesktopReportsAdTrackingLimitedAndStoresNoAdvertisingId) {
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    // Gives work that runs on later frames the chance to log before the log is searched.
    StepFrames(3);
    // The opening quote is part of the search text, so "LAT" does not match inside "NOT_LAT", and
    // the two checks stay independent.
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Info, "Event \"LAT\""));
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Info, "Event \"NOT_LAT\""));
    EXPECT_EQ(builder->Host()->AdvertisingIdManager()->AdvertisingId(), bfn::AdvertisingIdConstants::ZeroAdvertisingId);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "AdvertisingId")) << "the zero id is the stored default";
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Warning, "[BFNSDK][AdvertisingId]"));
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Error, "[BFNSDK][AdvertisingId]"));
}

// Every record the start-up registers, the required localisation address
// among them, is read from the packaged document without an error.
TEST_F(HostBuilderTest, ThePackagedRemoteConfigurationProcessesWithEveryRecordRegistered) {
    // The builder is created but never brought up; its creation alone has to register the records
    // looked up below.
    test::CreateHostBuilder();
    ASSERT_NE(bfn::RemoteConfigRegistry::Find(typeid(bfn::LocalizationConfigInfo)), nullptr);
    EXPECT_TRUE(bfn::RemoteConfigRegistry::Find(typeid(bfn::LocalizationConfigInfo))->IsRequired);
    ASSERT_NE(bfn::RemoteConfigRegistry::Find(typeid(bfn::PopupTriggerConfig)), nullptr);
    ASSERT_NE(bfn::RemoteConfigRegistry::Find(typeid(bfn::PushNotificationsPopupConfig)), nullptr);
    const auto text = engine::Resources::LoadText("RemoteConfig");
    ASSERT_TRUE(text);
    // The document is processed directly, without a running host, so an error in any record shows
    // in this result.
    const auto result = bfn::RemoteConfigProcessor::ProcessConfigs(*text, true, false);
    // The message is read only when the assertion fails, which is when the result holds an error.
    ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
    const auto popups = bfn::ConfigRecordAs<bfn::PopupTriggerConfig>(
        *result.Value->Configs.Find(std::type_index(typeid(bfn::PopupTriggerConfig))));
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(bfn::PopupTriggerConfigExtensions::IsPopupConfigured(popups, "Allow_Notifications"));
    EXPECT_TRUE(bfn::PopupTriggerConfigExtensions::IsPopupConfigured(popups, "PushNotifications_Retry_OptIn"));
    // A name that is not configured must give false; without this the two checks above would also
    // pass if each name were accepted.
    EXPECT_FALSE(bfn::PopupTriggerConfigExtensions::IsPopupConfigured(popups, "Rate_Us"));
    // Present as null: no record, so the desktop hands no address over.
    EXPECT_EQ(result.Value->Configs.Find(std::type_index(typeid(bfn::LocalizationConfigInfo))), nullptr);
    // Without it the same document fails as a whole.
    auto document = nlohmann::ordered_json::parse(*text);
    // For a required record, null and missing are different things: as null the key gives no
    // record and no error, but once the key is erased the whole document is refused.
    document["configs"].erase("localizations");
    EXPECT_TRUE(bfn::RemoteConfigProcessor::ProcessConfigs(document.dump(), true, false).IsError());
}

}  // namespace
}  // namespace lexiburst
