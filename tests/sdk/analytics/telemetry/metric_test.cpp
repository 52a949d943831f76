/*
 * Pins the text names tied to metrics: the aliases accepted in a list, the trace names and the
 * printable names. Parsing keeps the order of the list, turns exact aliases into metrics and skips
 * the rest, with a single warning however many were skipped. The alias, the enumerator and the
 * trace name of one metric can differ, so each mapping is checked by itself.
 */
#include "sdk/analytics/telemetry/metric.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::Metric;
using bfn::MetricAliases;
using engine::LogLevel;

class MetricAliasesTest : public lexiburst::test::EngineTest {
protected:
    // Called for its effect on logging, so that warnings can be checked; the logger it returns is
    // not needed.
    void SetUp() override { telemetry_test::VerboseTelemetryLogger(); }
};

struct ParseCase {
    const char* name;
    // No value stands for an absent list, which is parsed like an empty one: no metrics and no
    // warning.
    std::optional<std::vector<std::string>> names;
    std::vector<Metric> metrics;
    bool warns;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class MetricAliasesParseTest : public MetricAliasesTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(MetricAliasesParseTest, KnownAliasesBecomeMetricsInOrder) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(MetricAliases::ParseToMetrics(c.names), c.metrics);
    // Holds one warning or none, so a second warning for a second unknown name would fail the
    // comparison.
    const std::vector<std::string> expected =
        c.warns ? std::vector<std::string>{telemetry_test::Line(MetricAliases::MismatchWarning)}
                : std::vector<std::string>{};
    EXPECT_EQ(log().Messages(LogLevel::Warning), expected);
}

// Matching is exact: "Battery" is known and "battery" is not. `FrameAverage` is reached through
// "FrameStabilityAverage", and its own enumerator name is refused. Repeats are not merged, so two
// "ResumeTime" entries give two metrics.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetricAliasesParseTest,
    ::testing::Values(
        ParseCase{"NoList", std::nullopt, {}, false}, ParseCase{"EmptyList", std::vector<std::string>{}, {}, false},
        ParseCase{
            "BatteryAndUnknown", std::vector<std::string>{"Battery", "Sparkle"}, {Metric::BatteryConsumption}, true},
        ParseCase{"TwoUnknownWarnOnce", std::vector<std::string>{"Sparkle", "battery"}, {}, true},
        ParseCase{"EnumerationNameIsNoAlias", std::vector<std::string>{"FrameAverage"}, {}, true},
        ParseCase{"AverageAlias", std::vector<std::string>{"FrameStabilityAverage"}, {Metric::FrameAverage}, false},
        ParseCase{"RepeatsKept",
                  std::vector<std::string>{"ResumeTime", "ResumeTime"},
                  {Metric::ResumeTime, Metric::ResumeTime},
                  false},
        ParseCase{"AllTen",
                  std::vector<std::string>{"FirstLoadTime", "SubsequentLoadTime", "FrameStability",
                                           "FrameStabilityAverage", "RuntimeMemory", "ThermalState", "Battery",
                                           "ResumeTime", "AppInstallSize", "DataDownloadVolume"},
                  {Metric::FirstLoadTime, Metric::SubsequentLoadTime, Metric::FrameStability, Metric::FrameAverage,
                   Metric::RuntimeMemory, Metric::ThermalState, Metric::BatteryConsumption, Metric::ResumeTime,
                   Metric::AppInstallSize, Metric::DataDownloadVolume},
                  false}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST_F(MetricAliasesTest, MetricsWithoutAnAliasAndTheirTraceNames) {
    EXPECT_FALSE(MetricAliases::TryGetMetric("DownloadFrequency"));
    // This one is a metric with a printable name, yet no alias selects it.
    EXPECT_FALSE(MetricAliases::TryGetMetric("InstallDownloadSize"));
    EXPECT_FALSE(MetricAliases::TryGetMetric(""));

    EXPECT_EQ(bfn::TraceNames::TryGetName(Metric::FirstLoadTime), "[BFN] First Load Time");
    EXPECT_EQ(bfn::TraceNames::TryGetName(Metric::SubsequentLoadTime), "[BFN] 1+ Load Time");
    EXPECT_EQ(bfn::TraceNames::TryGetName(Metric::ResumeTime), "[BFN] Game Resume Time");
    // A metric without a trace name gives an empty result; asked to trace such a metric, the
    // reporters registry logs an error and starts nothing.
    EXPECT_FALSE(bfn::TraceNames::TryGetName(Metric::FrameAverage));

    EXPECT_EQ(bfn::MetricName(Metric::InstallDownloadSize), "InstallDownloadSize");
    // A value without a name falls back to its number in decimal.
    EXPECT_EQ(bfn::MetricName(static_cast<Metric>(13)), "13");
}

}  // namespace
