/*
 * Checks the filter between a collector and its reporter, and the registry's notice that the game
 * is playable. Setup keeps the wanted metrics that the collector can produce, and later reports
 * pass only for metrics in that result. A journal records the on and off switches, while the
 * recording reporter keeps what got through.
 */
#include "sdk/analytics/telemetry/metric_collector.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/telemetry/collectors_registry.h"
#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::Metric;
using telemetry_test::Journal;

// Keeps what reaches the reporters.
class RecordingMetricReporter final : public bfn::IMetricReporter {
public:
    void ReportEvent(Metric metric, const std::string& value) override {
        seen.push_back(bfn::MetricName(metric) + "=" + value);
    }
    void ReportEvent(Metric metric, float value) override {
        // The value is cut to a whole number, so 900.0f is recorded as "900".
        seen.push_back(bfn::MetricName(metric) + "=" + std::to_string(static_cast<int>(value)));
    }
    void ReportTrace(Metric metric, std::int32_t ms) override {
        seen.push_back(bfn::MetricName(metric) + " trace " + std::to_string(ms));
    }
    std::vector<std::string> seen;
};

class MetricCollectorTest : public lexiburst::test::EngineTest {};

TEST_F(MetricCollectorTest, OnlyWantedMetricsItCanProduceAreEnabledAndLeaveIt) {
    Journal journal;
    auto reporter = std::make_shared<RecordingMetricReporter>();
    telemetry_test::RecordingCollector collector(journal, "load", {Metric::FirstLoadTime, Metric::SubsequentLoadTime},
                                                 reporter);

    // Battery is outside this collector's list and the repeated metric collapses in the set, which
    // leaves one enabled metric.
    collector.Setup({Metric::BatteryConsumption, Metric::SubsequentLoadTime, Metric::SubsequentLoadTime});
    EXPECT_EQ(collector.EnabledMetrics(), (std::set{Metric::SubsequentLoadTime}));
    collector.ReportTrace(Metric::SubsequentLoadTime, 900);
    collector.ReportEvent(Metric::SubsequentLoadTime, 900.0f);
    // This metric can be produced but was not asked for, so neither this call nor the next reaches
    // the reporter.
    collector.ReportTrace(Metric::FirstLoadTime, 800);
    collector.ReportEvent(Metric::FirstLoadTime, std::string("800"));

    // Nothing in this list can be produced here, so the earlier metric is dropped and the
    // collector is switched off.
    collector.Setup({Metric::BatteryConsumption});
    EXPECT_TRUE(collector.EnabledMetrics().empty()) << "each pass starts afresh";
    collector.ReportEvent(Metric::SubsequentLoadTime, 1.0f);

    EXPECT_EQ(journal, (Journal{"load.SetEnabled(true)", "load.SetEnabled(false)"}));
    EXPECT_EQ(reporter->seen, (std::vector<std::string>{"SubsequentLoadTime trace 900", "SubsequentLoadTime=900"}));
}

TEST_F(MetricCollectorTest, WithoutALoadTimeCollectorOrClockThePlayableNoticeIsHarmless) {
    class Recording final : public bfn::ILoadTimeCollector {
    public:
        void ReportLoadTime(std::int64_t ms) override { reported.push_back(ms); }
        std::vector<std::int64_t> reported;
    };
    bfn::CollectorsRegistry empty({});
    // With no collectors and no load time collector, this call and the next merely have to return.
    empty.NotifyGameIsPlayable();
    empty.SetupCollectors({Metric::ResumeTime});

    auto loadTime = std::make_shared<Recording>();
    bfn::CollectorsRegistry noClock({}, loadTime);
    noClock.NotifyGameIsPlayable();
    // Without a clock the load time collector is still told, with -1 as the time.
    EXPECT_EQ(loadTime->reported, (std::vector<std::int64_t>{-1})) << "an unknown start-up time";
}

}  // namespace
