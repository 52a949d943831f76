/*
 * Checks which load time is reported, under which metric and how often, and where the startup time
 * comes from. A collector takes one load time per run: if its metric is enabled the time goes out
 * as a trace and then as an event, otherwise it is kept until a later Setup enables the metric. An
 * implausible time is replaced by the engine's real time since startup. The last tests cover the
 * startup helper, which asks a plug-in on Android and the engine's clock elsewhere.
 */
#include "sdk/analytics/telemetry/collectors/load_time_collector.h"

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/analytics/telemetry/collectors/startup_time_helper.h"
#include "tests/sdk/analytics/telemetry/collectors/collector_test_support.h"

namespace {

using bfn::Metric;
using collector_test::CollectorTest;
using engine::LogLevel;
using telemetry_test::Line;

struct StartupCase {
    const char* name;
    std::int64_t reported;
    bool fallsBack;
};
std::ostream& operator<<(std::ostream& out, const StartupCase& c) { return out << c.name; }

// GetParam works only inside the TEST_P test; the plain tests share this fixture and must not call
// it.
class LoadTimeCollectorTest : public CollectorTest, public ::testing::WithParamInterface<StartupCase> {
protected:
    // The flag decides which metric the time belongs to: FirstLoadTime when true,
    // SubsequentLoadTime when false.
    std::shared_ptr<bfn::LoadTimeCollector> Make(bool firstTime) {
        return std::make_shared<bfn::LoadTimeCollector>(reporter, logger, firstTime);
    }
};

TEST_P(LoadTimeCollectorTest, ReportsAPlausibleTimeAsItIsAndOtherwiseTheEnginesRealTime) {
    const StartupCase& c = GetParam();
    StepFrames(90, 1.0 / 60.0);  // 1.5 s of real time
    auto collector = Make(true);
    collector->Setup({Metric::FirstLoadTime});
    collector->ReportLoadTime(c.reported);

    const float expected = c.fallsBack ? 1500.0f : static_cast<float>(c.reported);
    ASSERT_EQ(reporter->reports.size(), 2u);
    EXPECT_TRUE(reporter->reports[0].trace) << "the trace goes first";
    EXPECT_EQ(reporter->reports[0].metric, Metric::FirstLoadTime);
    EXPECT_NEAR(reporter->reports[0].value, expected, 1.0f);
    // Values leaves traces out, so of the two reports just the float event remains.
    EXPECT_EQ(reporter->Values(Metric::FirstLoadTime).size(), 1u);
    EXPECT_NEAR(reporter->Values(Metric::FirstLoadTime).at(0), expected, 1.0f);
    const std::string warning =
        Line("Invalid startup time: " + std::to_string(c.reported) + "ms, using realtimeSinceStartup as fallback");
    EXPECT_EQ(log().Contains(LogLevel::Warning, warning), c.fallsBack);
}

// Both ends of the accepted range, 0 and 300000 ms, are included. 300001 and -1 fall outside it,
// so 1500 ms from the 90 stepped frames is reported instead.
INSTANTIATE_TEST_SUITE_P(StartupTimes, LoadTimeCollectorTest,
                         ::testing::Values(StartupCase{"FiveMinutes", 300000, false},
                                           StartupCase{"Zero", 0, false},
                                           StartupCase{"FiveMinutesAndAMillisecond", 300001, true},
                                           StartupCase{"Unknown", -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadTimeCollectorTest, OnlyTheFirstNotificationOfARunCounts) {
    auto collector = Make(false);
    collector->Setup({Metric::SubsequentLoadTime});
    collector->ReportLoadTime(1200);
    // The status is already Sent after the 1200, so this time is dropped and does not replace it.
    collector->ReportLoadTime(900);
    EXPECT_EQ(reporter->Values(Metric::SubsequentLoadTime), (std::vector<float>{1200.0f}));
    EXPECT_EQ(collector->Status(), bfn::LoadTimeCollector::ReportStatus::Sent);
}

TEST_F(LoadTimeCollectorTest, ANotificationBeforeEnablingIsReportedOnEnablingAndOnlyOnce) {
    auto collector = Make(true);
    // No metric is enabled yet, so the time is held as Pending. The first Setup below sends it,
    // and the second finds nothing left to send.
    collector->ReportLoadTime(2500);
    EXPECT_TRUE(reporter->reports.empty());
    EXPECT_EQ(collector->Status(), bfn::LoadTimeCollector::ReportStatus::Pending);

    collector->Setup({Metric::FirstLoadTime});
    collector->Setup({Metric::FirstLoadTime});
    EXPECT_EQ(reporter->Values(Metric::FirstLoadTime), (std::vector<float>{2500.0f}));
}

TEST_F(LoadTimeCollectorTest, ALaterStartEnabledOnlyForTheFirstStartSendsNothing) {
    auto collector = Make(false);
    collector->Setup({Metric::FirstLoadTime});
    collector->ReportLoadTime(700);
    EXPECT_TRUE(reporter->reports.empty()) << "the measured metric is not an enabled one";
}

class StartupTimeHelperTest : public CollectorTest {};

TEST_F(StartupTimeHelperTest, OffAndroidTheEnginesRealTimeAnswersWithoutTheBridge) {
    // 30 frames of 0.1 s make 3 s, which the helper gives as 3000 ms.
    StepFrames(30, 0.1);
    EXPECT_NEAR(static_cast<double>(bfn::StartupTimeHelper::GetTimeFromStartup()), 3000.0, 1.0);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u) << "no plug-in is asked";
}

TEST_F(StartupTimeHelperTest, OnAndroidThePluginAnswersAndAFailureGivesMinusOne) {
    engine::Application::platform = engine::RuntimePlatform::Android;
    // No class is registered yet, so the lookup fails; the error is logged and turned into -1, the
    // same value as the Unknown case above.
    EXPECT_EQ(bfn::StartupTimeHelper::GetTimeFromStartup(), -1);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "[BFNSDK][Telemetry] ActivityStartupTime error: "));

    engine::PluginClass plugin;
    plugin.StaticMethod("timeSinceOnCreate", [](const engine::PluginArgs&) -> engine::PluginValue {
        // The explicit type selects the 64-bit alternative of the plug-in value; a plain 4321
        // would be a 32-bit integer.
        return std::int64_t{4321};
    });
    engine::PlatformPlugins::RegisterClass(bfn::AndroidActivityStartupTime::ClassName, std::move(plugin));
    EXPECT_EQ(bfn::StartupTimeHelper::GetTimeFromStartup(), 4321);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0) << "the class handle is let go";
}

}  // namespace
