/*
 * Feeds the runtime memory collector a byte count the tests control, steps simulated time and
 * reads back what arrived at the reporter. The counter source reads `bytes` at the moment it is
 * called, so a test changes memory use by assigning that field before stepping. Together the cases
 * pin the sampling period, the six-value series and the effect of the enabled metrics.
 */
#include "sdk/analytics/telemetry/collectors/runtime_memory_collector.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/platform/profiler_counters.h"
#include "tests/sdk/analytics/telemetry/collectors/collector_test_support.h"

namespace {

using bfn::Metric;

class RuntimeMemoryCollectorTest : public collector_test::CollectorTest {
protected:
    void SetUp() override {
        engine::ProfilerCounters::SetSource(engine::ProfilerCounters::SystemUsedMemory, [this] { return bytes; });
        collector = std::make_shared<bfn::RuntimeMemoryCollector>(reporter, lifecycle, logger);
    }
    std::int64_t bytes = 0;
    std::shared_ptr<bfn::RuntimeMemoryCollector> collector;
};

TEST_F(RuntimeMemoryCollectorTest, ReportsWholeMebibytesEverySixtySecondsSixTimes) {
    collector->Setup({Metric::RuntimeMemory});
    // In minute 1 the counter holds 102 MiB less one byte, so 101 is expected; minutes 7 and 8
    // must add nothing.
    for (int minute = 1; minute <= 8; ++minute) {
        // Just under the next mebibyte: the value is cut, not rounded.
        bytes = (std::int64_t{100} + minute) * 1024 * 1024 + 1024 * 1024 - 1;
        StepSeconds(60.0, 0.5);
    }
    EXPECT_EQ(reporter->Values(Metric::RuntimeMemory), (std::vector<float>{101, 102, 103, 104, 105, 106}));
}

TEST_F(RuntimeMemoryCollectorTest, AFinishedSeriesStaysFinishedAcrossPasses) {
    bytes = 64 * 1024 * 1024;
    collector->Setup({Metric::RuntimeMemory});
    // The extra second carries time past the sixth sample.
    StepSeconds(6 * 60.0 + 1.0);
    collector->Setup({Metric::RuntimeMemory});
    StepSeconds(2 * 60.0);
    EXPECT_EQ(reporter->Values(Metric::RuntimeMemory).size(), 6u);
}

TEST_F(RuntimeMemoryCollectorTest, NothingIsMeasuredWhileTheMetricIsOff) {
    bytes = 64 * 1024 * 1024;
    collector->Setup({Metric::RuntimeMemory});
    StepSeconds(30.0);
    // Switched off halfway to the first sample, so two more minutes yield no report.
    collector->Setup({});
    StepSeconds(120.0);
    EXPECT_TRUE(reporter->reports.empty());
}

}  // namespace
