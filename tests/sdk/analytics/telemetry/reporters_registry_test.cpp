/*
 * Checks how the registry hands metrics to its two outlets, one for events and one for traces.
 * Both recorders write to one journal, which makes the order between them visible. A trace starts
 * at once and stops when its duration has passed in simulated frames, so the tests step time to
 * see the stop. The last case builds the registry from analytics alone and checks which trace
 * outlet the platform selects.
 */
#include "sdk/analytics/telemetry/reporters_registry.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "sdk/analytics/telemetry/analytics_event_reporter.h"
#include "sdk/analytics/telemetry/android_trace_reporter.h"
#include "sdk/analytics/telemetry/editor_reporter.h"
#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::Metric;
using engine::LogLevel;
using telemetry_test::Journal;
using telemetry_test::Line;

class ReportersRegistryTest : public lexiburst::test::EngineTest {
protected:
    // Declared ahead of the registry because members are initialised in this order and both
    // recorders are built with the journal.
    Journal journal;
    std::shared_ptr<bfn::ILogger<>> logger = telemetry_test::VerboseTelemetryLogger();
    bfn::ReportersRegistry registry{std::make_shared<telemetry_test::RecordingEventReporter>(journal),
                                    std::make_shared<telemetry_test::RecordingTraceReporter>(journal), logger};
};

TEST_F(ReportersRegistryTest, SwitchingReachesTheTraceOutletFirst) {
    registry.SetEnabled(true);
    registry.SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"trace.SetEnabled(true)", "event.SetEnabled(true)", "trace.SetEnabled(false)",
                                "event.SetEnabled(false)"}));
    EXPECT_EQ(log().Messages(LogLevel::Info),
              (std::vector<std::string>{Line("SetEnabled: True"), Line("SetEnabled: False")}));
}

TEST_F(ReportersRegistryTest, EventsPassToTheEventOutletWithTheirValue) {
    registry.ReportEvent(Metric::BatteryConsumption, 0.25f);
    registry.ReportEvent(Metric::ThermalState, std::string("Serious"));
    // The recorder writes the float as a whole number, so 0.25 appears as 0 here and in full in
    // the log line.
    EXPECT_EQ(journal, (Journal{"event.Report(BatteryConsumption,0)", "event.Report(ThermalState,'Serious')"}));
    EXPECT_EQ(log().Messages(LogLevel::Info),
              (std::vector<std::string>{Line("ReportEvent: BatteryConsumption Value: 0.25"),
                                        Line("ReportEvent: ThermalState Value: Serious")}));
}

TEST_F(ReportersRegistryTest, AZeroOrNegativeTraceStartsAndStopsWithinTheCall) {
    registry.ReportTrace(Metric::FirstLoadTime, 0);
    // Both entries are present before any frame is stepped, so a duration of 0 does not wait for
    // an update.
    EXPECT_EQ(journal, (Journal{"trace.Start([BFN] First Load Time)", "trace.Stop([BFN] First Load Time)"}));
    journal.clear();
    // A negative duration is treated like 0: started and stopped in the same call.
    registry.ReportTrace(Metric::SubsequentLoadTime, -5);
    EXPECT_EQ(journal, (Journal{"trace.Start([BFN] 1+ Load Time)", "trace.Stop([BFN] 1+ Load Time)"}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("ReportTrace: FirstLoadTime Duration: 0")));
}

TEST_F(ReportersRegistryTest, ATraceStopsOnceItsDurationHasPassed) {
    registry.ReportTrace(Metric::ResumeTime, 1500);
    EXPECT_EQ(journal, (Journal{"trace.Start([BFN] Game Resume Time)"}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("ReportTrace: ResumeTime Duration: 1500")));

    // The first two steps add up to 1.49 s, just short of 1500 ms; the next 0.02 s makes 1.51 s
    // and brings the stop. Stepping in parts shows that elapsed time adds up over frames.
    StepFrame(1.0);
    StepFrame(0.49);
    EXPECT_EQ(journal.size(), 1u) << "1.49 s in";
    StepFrame(0.02);
    EXPECT_EQ(journal, (Journal{"trace.Start([BFN] Game Resume Time)", "trace.Stop([BFN] Game Resume Time)"}));
}

TEST_F(ReportersRegistryTest, AMetricWithoutATraceNameStartsNothing) {
    // This metric has no trace name, so the call ends with an error line and neither outlet is
    // touched.
    registry.ReportTrace(Metric::FrameAverage, 10);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{Line("ReportEvent Unknown Metric: FrameAverage")}));
    // A second is far beyond the 10 ms asked for, so a stop that had been scheduled would show up
    // by now.
    StepFrame(1.0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ReportersRegistryTest, TheTraceOutletFitsThePlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        bool android;
    };
    for (const Case c :
         {Case{engine::RuntimePlatform::LinuxPlayer, false}, Case{engine::RuntimePlatform::LinuxEditor, false},
          Case{engine::RuntimePlatform::Android, true}}) {
        // Set before the registry is built, because its constructor chooses the outlet.
        engine::Application::platform = c.platform;
        const bfn::ReportersRegistry made(std::make_shared<telemetry_test::RecordingAnalytics>(), logger);
        // The cast yields null for an unrelated type, so each platform must get exactly one of the
        // two trace outlets, while the event outlet has the same type on all three.
        EXPECT_EQ(std::dynamic_pointer_cast<bfn::AndroidTraceReporter>(made.GetTraceReporter()) != nullptr, c.android);
        EXPECT_EQ(std::dynamic_pointer_cast<bfn::EditorReporter>(made.GetTraceReporter()) != nullptr, !c.android);
        EXPECT_NE(std::dynamic_pointer_cast<bfn::AnalyticsEventReporter>(made.GetEventReporter()), nullptr);
    }
}

}  // namespace
