/*
 * Drives the battery collector through five-minute periods on the manual clock, with a fake
 * battery whose level the tests set. The drops it sends end up in the recording reporter. The
 * battery source is in place before the collector is built, and a series ends after six periods
 * whether or not they gave a report.
 */
#include "sdk/analytics/telemetry/collectors/battery_collector.h"

#include <gtest/gtest.h>

#include "engine/platform/battery.h"
#include "tests/sdk/analytics/telemetry/collectors/collector_test_support.h"

namespace {

using bfn::Metric;
using engine::BatteryStatus;

class BatteryCollectorTest : public collector_test::CollectorTest {
protected:
    void SetUp() override {
        engine::Battery::SetSource([this] { return reading; });
        collector = std::make_shared<bfn::BatteryCollector>(reporter, lifecycle, logger);
    }
    // Five minutes pass, then the battery reads this.
    void Period(float level, BatteryStatus status) {
        // The reading changes in the last of the 300 seconds, so the period's end sees the new
        // level while the frames before it still see the old one.
        StepSeconds(299.0, 0.5);
        reading = {level, status};
        StepSeconds(1.0, 0.5);
    }

    engine::BatteryReading reading{0.9f, BatteryStatus::Discharging};
    std::shared_ptr<bfn::BatteryCollector> collector;
};

TEST_F(BatteryCollectorTest, ReportsEachPeriodsDropNothingWhileUnknownAndStopsAfterSixPeriods) {
    collector->Setup({Metric::BatteryConsumption});
    Period(0.85f, BatteryStatus::Discharging);
    Period(0.95f, BatteryStatus::Charging);  // rising: no drop
    Period(-1.0f, BatteryStatus::Unknown);   // counts, reports nothing
    // The rising 0.95 became the new base although its drop was 0, so this drop is 0.95 - 0.80 =
    // 0.15. The unknown reading in between left the base alone.
    Period(0.80f, BatteryStatus::Discharging);
    Period(0.80f, BatteryStatus::Unknown);  // a level without a status is not trusted
    Period(0.70f, BatteryStatus::Discharging);
    Period(0.50f, BatteryStatus::Discharging);  // past the sixth period

    const auto drops = reporter->Values(Metric::BatteryConsumption);
    ASSERT_EQ(drops.size(), 4u);
    EXPECT_NEAR(drops[0], 0.05f, 1e-5f);
    EXPECT_EQ(drops[1], 0.0f);
    EXPECT_NEAR(drops[2], 0.15f, 1e-5f) << "from the last level reported";
    EXPECT_NEAR(drops[3], 0.10f, 1e-5f);
    EXPECT_EQ(collector->ReportsCounter(), 6);
}

TEST_F(BatteryCollectorTest, AFinishedSeriesIsNotStartedAgainByALaterPass) {
    collector->Setup({Metric::BatteryConsumption});
    // The first drop is 0.9 - 0.5 = 0.4 and the other five are 0, which are reported all the same.
    for (int i = 0; i < 6; ++i) Period(0.5f, BatteryStatus::Discharging);
    collector->Setup({});
    collector->Setup({Metric::BatteryConsumption});
    Period(0.4f, BatteryStatus::Discharging);
    EXPECT_EQ(reporter->Values(Metric::BatteryConsumption).size(), 6u);
}

}  // namespace
