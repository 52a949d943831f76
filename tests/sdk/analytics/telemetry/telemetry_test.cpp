/*
 * Exercises bfn::Telemetry against recording fakes: whether a run takes part, how configuration
 * passes reach reporters and collectors, what a throwing pass leaves behind, and which calls are
 * refused before Initialize. The fakes of the fixture write to one journal, so a comparison covers
 * the order of calls across objects as well as the calls. A typical test sets
 * remoteConfig->config, builds telemetry with Make, runs the first pass with Initialize and pushes
 * later passes with Update, emptying the journal in between. Device figures come from a static
 * source that SetUp sets again for each test.
 */
#include "sdk/analytics/telemetry/telemetry.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "sdk/analytics/telemetry/low_end_device_helper.h"
#include "sdk/analytics/telemetry/reporters_registry.h"
#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::Metric;
using engine::LogLevel;
using telemetry_test::Journal;
using telemetry_test::Line;
using telemetry_test::MakeConfig;
using telemetry_test::RecordingCollector;

// The tests expect IsLowEndDevice() to be false for these figures and true for kLowEndPhone. The
// last figure is 8 in both, so it is not what tells them apart.
const bfn::DeviceSpecs kCapableDevice{"Linux 6.1.0-18-amd64 x86_64", 1080, 1920, 8192, 8};
const bfn::DeviceSpecs kLowEndPhone{"Android OS 11 / API-30", 720, 1280, 3072, 8};

// Records what the load-time collector is told.
class RecordingLoadTime final : public bfn::ILoadTimeCollector {
public:
    void ReportLoadTime(std::int64_t ms) override { reported.push_back(ms); }
    std::vector<std::int64_t> reported;
};

class TelemetryTest : public lexiburst::test::EngineTest {
protected:
    // Pins the device, so results depend neither on the machine nor on a source left by an earlier
    // test. A test that needs other figures replaces the source before it builds telemetry.
    void SetUp() override { UseDevice(kCapableDevice); }

    static void UseDevice(const bfn::DeviceSpecs& device) {
        // The lambda copies the figures, because the static source outlives this call and the
        // reference it was given.
        bfn::LowEndDeviceHelper::SetSpecsSource([device] { return device; });
    }

    // Collectors of battery, frame-rate and memory metrics, in that order.
    std::unique_ptr<bfn::Telemetry> Make(float draw = 0.5f) {
        // Each call of Make replaces these three fields, so set `throws` on a collector only
        // afterwards.
        battery = std::make_shared<RecordingCollector>(journal, "battery", std::set{Metric::BatteryConsumption},
                                                       reporters, logger);
        fps = std::make_shared<RecordingCollector>(
            journal, "fps", std::set{Metric::FrameStability, Metric::FrameAverage}, reporters, logger);
        memory =
            std::make_shared<RecordingCollector>(journal, "memory", std::set{Metric::RuntimeMemory}, reporters, logger);
        // The vector's order is the order in which the journal shows the collectors. The 1234 is
        // what loadTime receives after NotifyGameIsPlayable.
        auto collectors = std::make_shared<bfn::CollectorsRegistry>(
            std::vector<std::shared_ptr<bfn::IMetricCollector>>{battery, fps, memory}, loadTime,
            [] { return std::int64_t{1234}; });
        // A constant draw takes chance out of the activation check: the default 0.5 passes a rate
        // of 1 and would fail a rate of 0.25.
        return std::make_unique<bfn::Telemetry>(remoteConfig, collectors, reporters, logger, [draw] { return draw; });
    }

    // Hands over the entries and empties the journal in place; the recorders keep references to
    // this very object.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    // Declared before the recorders that refer to it: members are destroyed in reverse order, so
    // the journal is still there when the fixture lets go of them. The logger likewise has to
    // precede reporters, whose initializer reads it.
    Journal journal;
    std::shared_ptr<bfn::ILogger<>> logger = telemetry_test::VerboseTelemetryLogger();
    std::shared_ptr<bfn::ReportersRegistry> reporters = std::make_shared<bfn::ReportersRegistry>(
        std::make_shared<telemetry_test::RecordingEventReporter>(journal),
        std::make_shared<telemetry_test::RecordingTraceReporter>(journal), logger);
    std::shared_ptr<telemetry_test::FakeRemoteConfig> remoteConfig =
        std::make_shared<telemetry_test::FakeRemoteConfig>();
    std::shared_ptr<RecordingLoadTime> loadTime = std::make_shared<RecordingLoadTime>();
    std::shared_ptr<RecordingCollector> battery, fps, memory;
};

// A pass that switches everything off still tells each part, so comparing with the whole list also
// catches a part that was skipped or told twice.
const Journal kAllOff = {"trace.SetEnabled(false)", "event.SetEnabled(false)", "battery.SetEnabled(false)",
                         "fps.SetEnabled(false)", "memory.SetEnabled(false)"};
const Journal kBatteryOn = {"trace.SetEnabled(true)", "event.SetEnabled(true)", "battery.SetEnabled(true)",
                            "fps.SetEnabled(false)", "memory.SetEnabled(false)"};

// One row of the decision table. An empty config function stands for no record at all, and an
// empty verboseLine means that no "discarded" line may be logged.
struct DecisionCase {
    const char* name;
    std::function<std::shared_ptr<bfn::TelemetryConfig>()> config;
    bool lowEndDevice;
    float draw;
    bool takesPart;
    std::optional<std::string> verboseLine;
};

// GoogleTest finds this through the argument's namespace and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class TelemetryDecisionTest : public TelemetryTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(TelemetryDecisionTest, TheRunTakesPartOnlyWhenTheRecordTheDeviceAndTheDrawAllow) {
    const DecisionCase& c = GetParam();
    if (c.lowEndDevice) UseDevice(kLowEndPhone);
    // Calling an empty std::function throws std::bad_function_call, so the NoRecord row becomes a
    // null record here.
    remoteConfig->config = c.config ? c.config() : nullptr;
    auto telemetry = Make(c.draw);
    ASSERT_EQ(telemetry->IsLowEndDevice(), c.lowEndDevice);
    EXPECT_EQ(telemetry->ActivationRateValue(), c.draw);

    telemetry->Initialize();
    // Being left out is a normal outcome: Initialize completes in each row, and the journal shows
    // whether the run takes part.
    EXPECT_TRUE(telemetry->Initialized());
    EXPECT_EQ(journal, c.takesPart ? kBatteryOn : kAllOff);
    if (c.verboseLine) {
        EXPECT_TRUE(log().Contains(LogLevel::Info, Line(*c.verboseLine))) << *c.verboseLine;
    }
    // Counting the lines, besides matching the text, catches a second reason being logged, or any
    // reason in a row that expects none.
    const auto infos = log().Messages(LogLevel::Info);
    const auto discarded = std::count_if(infos.begin(), infos.end(), [](const std::string& line) {
        return line.find("discarded") != std::string::npos;
    });
    EXPECT_EQ(discarded, c.verboseLine ? 1 : 0);
    EXPECT_EQ(log().Count(LogLevel::Error) + log().Count(LogLevel::Exception), 0u);
}

// The list name "Battery" switches on Metric::BatteryConsumption; the two spellings differ.
std::shared_ptr<bfn::TelemetryConfig> Battery(float rate, bool lowEndDevicesEnabled = false) {
    return MakeConfig(true, rate, std::vector<std::string>{"Battery"}, lowEndDevicesEnabled);
}

// A draw is let in when it is not above the rate: 0.25 against 0.25 passes, 0.5 against 0.25 does
// not, and a rate of 0 still admits a draw of exactly 0 but not 0.001. Both low-end rows use rate
// 1 and draw 0, so the device rule alone decides them. SwitchedOff would pass the draw as well,
// yet stays off without a log line. Row names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TelemetryDecisionTest,
    ::testing::Values(
        DecisionCase{"NoRecord", nullptr, false, 0.0f, false, std::nullopt},
        DecisionCase{"SwitchedOff", [] { return MakeConfig(false, 1.0f, std::vector<std::string>{"Battery"}); }, false,
                     0.0f, false, std::nullopt},
        DecisionCase{"LowEndDevice", [] { return Battery(1.0f); }, true, 0.0f, false,
                     "Telemetry Initialization discarded due to LowEndDevice rules"},
        DecisionCase{"LowEndDeviceAllowed", [] { return Battery(1.0f, true); }, true, 0.0f, true, std::nullopt},
        DecisionCase{"DrawAboveRate", [] { return Battery(0.25f); }, false, 0.5f, false,
                     "Telemetry Initialization discarded due to activation rate of 0.25"},
        DecisionCase{"DrawEqualToRate", [] { return Battery(0.25f); }, false, 0.25f, true, std::nullopt},
        DecisionCase{"RateOneTopDraw", [] { return Battery(1.0f); }, false, 1.0f, true, std::nullopt},
        DecisionCase{"RateZeroDrawZero", [] { return Battery(0.0f); }, false, 0.0f, true, std::nullopt},
        DecisionCase{"RateZeroSmallDraw", [] { return Battery(0.0f); }, false, 0.001f, false,
                     "Telemetry Initialization discarded due to activation rate of 0"}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

// Takes one telemetry object through five passes, the first from Initialize and the others from
// Update. Each pass sets every part anew, so nothing carries over from the one before.
TEST_F(TelemetryTest, ConfigurationPassesSwitchReportersThenCollectors) {
    remoteConfig->config = MakeConfig(true, 1.0f, std::vector<std::string>{"Battery", "FrameStability"});
    auto telemetry = Make();
    telemetry->Initialize();
    EXPECT_EQ(TakeJournal(), (Journal{"trace.SetEnabled(true)", "event.SetEnabled(true)", "battery.SetEnabled(true)",
                                      "fps.SetEnabled(true)", "memory.SetEnabled(false)"}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Initialize Telemetry")));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("SetEnabled: True")));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Enable Metric: BatteryConsumption")));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Enable Metric: FrameStability")));
    // fps can collect FrameStability and FrameAverage; the list names only the first, so the
    // collector is on with one metric.
    EXPECT_EQ(fps->EnabledMetrics(), (std::set{Metric::FrameStability}));

    remoteConfig->Update(MakeConfig(false, 1.0f, std::vector<std::string>{"Battery", "FrameStability"}));
    EXPECT_EQ(TakeJournal(), kAllOff);
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("SetEnabled: False")));
    // Switching off empties the metric set, though FrameStability is still in the record's list.
    EXPECT_TRUE(fps->EnabledMetrics().empty());

    remoteConfig->Update(MakeConfig(true, 1.0f, std::vector<std::string>{"Battery"}));
    EXPECT_EQ(TakeJournal(), kBatteryOn);

    remoteConfig->Update(MakeConfig(true, 1.0f, std::vector<std::string>{}));
    EXPECT_EQ(TakeJournal(), (Journal{"trace.SetEnabled(true)", "event.SetEnabled(true)", "battery.SetEnabled(false)",
                                      "fps.SetEnabled(false)", "memory.SetEnabled(false)"}))
        << "an empty list keeps the reporters on and every collector off";

    remoteConfig->Update(nullptr);
    EXPECT_EQ(TakeJournal(), kAllOff) << "a run without a record is off";
}

TEST_F(TelemetryTest, ASecondInitializeWarnsAndListensOnce) {
    remoteConfig->config = MakeConfig(true, 1.0f, std::vector<std::string>{"Battery"});
    auto telemetry = Make();
    telemetry->Initialize();
    // A second subscription would make each update run two passes and leave ten journal entries
    // instead of five.
    telemetry->Initialize();
    EXPECT_EQ(log().Messages(LogLevel::Warning), (std::vector<std::string>{Line("Telemetry is already initialized.")}));
    EXPECT_EQ(remoteConfig->updated.HandlerCount(), 1u);
    TakeJournal();

    remoteConfig->Update(remoteConfig->config);
    EXPECT_EQ(TakeJournal(), kBatteryOn) << "one pass per update";

    telemetry.reset();
    EXPECT_EQ(remoteConfig->updated.HandlerCount(), 0u) << "destroying telemetry stops listening";
}

TEST_F(TelemetryTest, AFailingFirstPassLeavesTelemetryUninitializedAndDeaf) {
    remoteConfig->config = MakeConfig(true, 1.0f, std::vector<std::string>{"Battery"});
    auto telemetry = Make();
    battery->throws = true;
    telemetry->Initialize();

    EXPECT_FALSE(telemetry->Initialized());
    EXPECT_EQ(log().Messages(LogLevel::Exception),
              (std::vector<std::string>{"[BFNSDK][Telemetry] Initialization error: battery cannot start"}));
    // The recorder writes its entry before it throws, so the failing battery is the last entry
    // rather than a missing one.
    EXPECT_EQ(TakeJournal(), (Journal{"trace.SetEnabled(true)", "event.SetEnabled(true)", "battery.SetEnabled(true)"}))
        << "the collectors after the failing one are not set up";
    EXPECT_EQ(remoteConfig->updated.HandlerCount(), 0u);

    remoteConfig->Update(remoteConfig->config);
    EXPECT_TRUE(journal.empty()) << "the failure came before the subscription";
    telemetry->NotifyGameIsPlayable();
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               Line("Cannot invoke Telemetry.NotifyGameIsPlayable before Telemetry is initialized.")));

    // The failed attempt left no handler behind, so the retry ends with one subscription and not
    // two.
    battery->throws = false;
    telemetry->Initialize();
    EXPECT_TRUE(telemetry->Initialized()) << "a later Initialize may still succeed";
    EXPECT_EQ(remoteConfig->updated.HandlerCount(), 1u);
}

TEST_F(TelemetryTest, AFailingLaterPassIsLoggedAndLaterUpdatesStillArrive) {
    remoteConfig->config = MakeConfig(true, 1.0f, std::vector<std::string>{"Battery"});
    auto telemetry = Make();
    telemetry->Initialize();
    TakeJournal();
    int otherListenerCalls = 0;
    // Shows that the exception stops inside telemetry and does not end the raise. The handler
    // refers to a local counter, so no Update may follow once this body has returned.
    remoteConfig->updated.Add([&](const auto&) { ++otherListenerCalls; });

    // fps is not in the list, yet it fails the pass: it is told SetEnabled(false), and the
    // recorder throws whatever the argument. memory comes after it and gets no call.
    fps->throws = true;
    remoteConfig->Update(remoteConfig->config);
    EXPECT_EQ(log().Messages(LogLevel::Exception),
              (std::vector<std::string>{"[BFNSDK][Telemetry] Configuration update error: fps cannot start"}));
    EXPECT_EQ(otherListenerCalls, 1) << "remote configuration's other listeners still hear the update";
    EXPECT_EQ(TakeJournal(), (Journal{"trace.SetEnabled(true)", "event.SetEnabled(true)", "battery.SetEnabled(true)",
                                      "fps.SetEnabled(false)"}));

    // Telemetry stays subscribed after the failure, so the next update runs a full pass without
    // another Initialize.
    fps->throws = false;
    remoteConfig->Update(remoteConfig->config);
    EXPECT_EQ(TakeJournal(), kBatteryOn);
    EXPECT_TRUE(telemetry->Initialized());
}

TEST_F(TelemetryTest, TheTraceApiAndPlayableNoticeWaitForInitialize) {
    remoteConfig->config = MakeConfig(true, 1.0f, std::vector<std::string>{"Battery"});
    auto telemetry = Make();
    // The same five calls run before and after Initialize, so the two rounds differ only in
    // telemetry's state.
    const std::vector<std::function<void()>> calls = {
        [&] { telemetry->StartTrace("boot"); },
        [&] { telemetry->StopTrace("boot"); },
        [&] { telemetry->SetAttribute("boot", "scene", "menu"); },
        [&] { telemetry->SetMetric("boot", "frames", 42); },
        [&] { telemetry->NotifyGameIsPlayable(); },
    };
    for (const auto& call : calls) call();
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{
                  Line("Cannot invoke Telemetry.StartTrace before Telemetry is initialized."),
                  Line("Cannot invoke Telemetry.StopTrace before Telemetry is initialized."),
                  Line("Cannot invoke Telemetry.SetAttribute before Telemetry is initialized."),
                  Line("Cannot invoke Telemetry.SetMetric before Telemetry is initialized."),
                  Line("Cannot invoke Telemetry.NotifyGameIsPlayable before Telemetry is initialized."),
              }));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(loadTime->reported.empty());

    telemetry->Initialize();
    TakeJournal();
    for (const auto& call : calls) call();
    // One round of entries: the calls refused earlier were dropped, not held back for replay.
    EXPECT_EQ(journal, (Journal{"trace.Start(boot)", "trace.Stop(boot)", "trace.SetAttribute(boot,scene,menu)",
                                "trace.SetMetric(boot,frames,42)"}));
    // Reported once, since the early notice was dropped too. This notice goes to loadTime and
    // leaves no journal entry.
    EXPECT_EQ(loadTime->reported, (std::vector<std::int64_t>{1234}));
    EXPECT_EQ(log().Count(LogLevel::Error), 5u);
}

TEST_F(TelemetryTest, TheFactoryNeedsAProxyAndTelemetryItsParts) {
    auto collectors = std::make_shared<bfn::CollectorsRegistry>(std::vector<std::shared_ptr<bfn::IMetricCollector>>{});
    EXPECT_THROW(bfn::Telemetry(nullptr, collectors, reporters, logger), std::invalid_argument);
    EXPECT_THROW(bfn::Telemetry(remoteConfig, nullptr, reporters, logger), std::invalid_argument);
    EXPECT_THROW(bfn::Telemetry(remoteConfig, collectors, nullptr, logger), std::invalid_argument);

    // A try block rather than EXPECT_THROW, because the message is inspected too: it must name the
    // proxy.
    try {
        bfn::TelemetryFactory factory(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("proxy"), std::string::npos) << error.what();
    }
}

TEST_F(TelemetryTest, OnTheDesktopAnEnabledConfigurationInitializesWithoutAnError) {
    ASSERT_EQ(engine::Application::platform, engine::RuntimePlatform::LinuxPlayer);
    bfn::LowEndDeviceHelper::SetSpecsSource(nullptr);  // this machine's own figures
    auto proxy = std::make_shared<telemetry_test::FakeTelemetryProxy>();
    // The proxy brings its own remote configuration, apart from the fixture's. The factory is
    // given no fixed draw, so the rate of 1 matters: it admits a draw up to and including 1.
    proxy->remoteConfig->config = MakeConfig(true, 1.0f, std::vector<std::string>{"Battery", "ResumeTime"});
    auto telemetry = bfn::TelemetryFactory(proxy).Create();

    telemetry->Initialize();
    telemetry->StartTrace("boot");
    telemetry->StopTrace("boot");
    telemetry->NotifyGameIsPlayable();
    EXPECT_TRUE(telemetry->Initialized());
    // The factory's reporters do not write to the fixture's journal, so the log is where their
    // switching on can be seen.
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Editor Reporter SetEnabled(True)")));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(TelemetryTest, TheRecordReadsItsSnakeCaseKeysAndStartsOff) {
    const bfn::TelemetryConfig fresh;
    EXPECT_FALSE(fresh.Enabled());
    EXPECT_FALSE(fresh.LowEndDevicesEnabled());
    EXPECT_EQ(fresh.ActivationRate(), 0.0f);
    // An absent list is not the same as an empty one, hence the optional.
    EXPECT_FALSE(fresh.EnabledMetrics().has_value());

    const auto read = engine::FromJsonText<bfn::TelemetryConfig>(
        R"({"enabled":true,"low_end_devices_enabled":true,"activation_rate":0.25,"enabled_metrics":["Battery","ResumeTime"]})");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->Enabled());
    EXPECT_TRUE(read->LowEndDevicesEnabled());
    EXPECT_EQ(read->ActivationRate(), 0.25f);
    EXPECT_EQ(read->EnabledMetrics(), (std::vector<std::string>{"Battery", "ResumeTime"}));

    // The comparison covers the order of the written keys as well as their names.
    const engine::Json written = engine::ToJson(*read);
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"enabled", "low_end_devices_enabled", "activation_rate", "enabled_metrics"}));
}

}  // namespace

namespace {

TEST_F(TelemetryTest, TheFactoryCreatesTheCollectorsDisabledInTheirFixedOrder) {
    auto proxy = std::make_shared<telemetry_test::FakeTelemetryProxy>();
    // Only the registry is built and no telemetry runs a pass over it, so the empty metric sets
    // show the state in which the collectors are created.
    const auto registry = bfn::TelemetryFactory::CreateCollectorsRegistry(*proxy, reporters);
    std::vector<std::string> names;
    for (const auto& collector : registry->Collectors()) {
        // typeid on a reference to a polymorphic object gives the type it was created as; on the
        // pointer it would give the pointer's type.
        const bfn::IMetricCollector& held = *collector;
        names.push_back(bfn::SimpleTypeName(typeid(held)));
        const auto* base = dynamic_cast<const bfn::MetricCollector*>(collector.get());
        ASSERT_NE(base, nullptr);
        EXPECT_TRUE(base->EnabledMetrics().empty()) << names.back();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LoadTimeCollector", "FPSCollector", "RuntimeMemoryCollector",
                                               "ThermalStateCollector", "BatteryCollector", "ResumeTimeCollector",
                                               "AppInstallSizeCollector", "DataDownloadVolumeCollector"}));
}

}  // namespace
