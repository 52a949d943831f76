/*
 * Checks how the frame rate collector turns a minute of frames into a share of low samples and an
 * average rate, and how it picks the rate to aim at. The tests set the engine's target, enable the
 * metrics, step frames of a chosen length on the manual clock and read the recording reporter.
 * Several step one frame right after enabling, which is when the collector learns its target. The
 * table at the end covers the target calculation on its own, without a collector.
 */
#include "sdk/analytics/telemetry/collectors/fps_collector.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "sdk/analytics/telemetry/collectors/target_frame_rate_helper.h"
#include "tests/sdk/analytics/telemetry/collectors/collector_test_support.h"

namespace {

using bfn::Metric;
using collector_test::CollectorTest;
using engine::LogLevel;
using telemetry_test::Line;

class FPSCollectorTest : public CollectorTest {
protected:
    void SetUp() override {
        engine::Application::targetFrameRate = 60;
        engine::Screen::refreshRate = 60;
        collector = std::make_shared<bfn::FPSCollector>(reporter, lifecycle, logger);
    }
    void Enable() { collector->Setup({Metric::FrameStability, Metric::FrameAverage}); }

    std::shared_ptr<bfn::FPSCollector> collector;
};

TEST_F(FPSCollectorTest, SteadyFramesAtTheTargetReportNoLowSamplesSixTimesThenStop) {
    Enable();
    StepFrame();  // the target is read at once when the engine has one
    ASSERT_EQ(collector->TargetFPS(), 60);
    EXPECT_EQ(collector->LowFPSThreshold(), 45);

    // Seven minutes hold one period more than the limit, so a collector that failed to stop would
    // show a seventh report.
    StepSeconds(7 * 60.0);
    const auto stability = reporter->Values(Metric::FrameStability);
    const auto average = reporter->Values(Metric::FrameAverage);
    ASSERT_EQ(stability.size(), 6u) << "six periods, then the collector is off";
    ASSERT_EQ(average.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(stability[i], 0.0f);
        EXPECT_NEAR(average[i], 60.0f, 0.01f);
    }
    EXPECT_EQ(reporter->reports[0].metric, Metric::FrameStability) << "stability goes before the average";
    EXPECT_EQ(collector->ReportsCounter(), 6);
}

TEST_F(FPSCollectorTest, APeriodAtHalfTheThresholdCountsEverySampleLow) {
    Enable();
    StepFrame();
    // Frames of 1/20 s run at 20 per second, below the threshold of 45, so the share of low
    // samples is 100 percent.
    StepSeconds(60.0, 1.0 / 20.0);
    const auto stability = reporter->Values(Metric::FrameStability);
    ASSERT_EQ(stability.size(), 1u);
    EXPECT_EQ(stability[0], 100.0f);
    EXPECT_NEAR(reporter->Values(Metric::FrameAverage).at(0), 20.0f, 0.01f);
}

TEST_F(FPSCollectorTest, AnAverageAboveThreeTimesTheTargetIsDiscardedAndDoesNotCount) {
    Enable();
    StepFrame();
    // 200 frames per second is above 3 * 60 = 180, so neither figure is sent and the period does
    // not use up one of the six.
    StepSeconds(60.0, 1.0 / 200.0);
    EXPECT_TRUE(reporter->reports.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, Line("Discarding unrealistic data")));
    EXPECT_EQ(collector->ReportsCounter(), 0);

    StepSeconds(60.0);
    EXPECT_EQ(reporter->Values(Metric::FrameAverage).size(), 1u);
    EXPECT_EQ(collector->ReportsCounter(), 1);
}

TEST_F(FPSCollectorTest, WithoutAnEngineTargetItWaitsThenAimsAtThirty) {
    engine::Application::targetFrameRate = -1;
    Enable();
    StepSeconds(2.0);
    EXPECT_EQ(collector->TargetFPS(), 0) << "still looking after 2 s";
    // By 3.5 s the search has ended on 30. The low threshold is 30 as well, so it is not the same
    // fraction of the target as 45 is of 60.
    StepSeconds(1.5);
    EXPECT_EQ(collector->TargetFPS(), 30);
    EXPECT_EQ(collector->LowFPSThreshold(), 30);
}

TEST_F(FPSCollectorTest, ALaterPassThatKeepsAFrameMetricStartsAFinishedSeriesAgain) {
    Enable();
    StepFrame();
    StepSeconds(6 * 60.0 + 1.0);
    ASSERT_EQ(reporter->Values(Metric::FrameAverage).size(), 6u);
    collector->Setup({Metric::FrameAverage});
    // Two periods pass but one report comes: the six earlier ones still count, so the seventh
    // already meets the limit.
    StepSeconds(2 * 60.0);
    EXPECT_EQ(reporter->Values(Metric::FrameAverage).size(), 7u) << "one more report switches it off again";
    EXPECT_EQ(reporter->Values(Metric::FrameStability).size(), 6u) << "no longer enabled";
}

struct TargetCase {
    const char* name;
    int target;
    int refresh;
    int actual;
};
// GoogleTest prints a parameter with this operator; without it the struct would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const TargetCase& c) { return out << c.name; }

class TargetFrameRateHelperTest : public ::testing::TestWithParam<TargetCase> {};

// The result is the refresh rate over the smallest whole number that brings it down to the target
// or below. For 60 on 90 Hz, 90 / 1 = 90 is too high and 90 / 2 = 45 fits; for 999 on 120 Hz, 120
// / 1 fits at once. A target of 0 or -1, or a refresh rate of 0, gives 30.
TEST_P(TargetFrameRateHelperTest, AimsAtTheHighestRateThatDividesTheRefreshRate) {
    const TargetCase& c = GetParam();
    EXPECT_EQ(bfn::TargetFrameRateHelper::GetActualTargetFrameRate(c.target, c.refresh), c.actual);
}

INSTANTIATE_TEST_SUITE_P(Rates, TargetFrameRateHelperTest,
                         ::testing::Values(TargetCase{"SixtyOnNinetyHertz", 60, 90, 45},
                                           TargetCase{"UncappedOnOneTwentyHertz", 999, 120, 120},
                                           TargetCase{"ThirtyOnSixtyHertz", 30, 60, 30},
                                           TargetCase{"UnsetCountsAsThirty", -1, 60, 30},
                                           TargetCase{"UnknownRefreshCountsAsThirty", 60, 0, 30},
                                           TargetCase{"ZeroTarget", 0, 60, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
