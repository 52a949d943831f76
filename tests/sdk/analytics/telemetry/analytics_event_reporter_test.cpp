#include "sdk/analytics/telemetry/analytics_event_reporter.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::Metric;
using engine::LogLevel;

class AnalyticsEventReporterTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<telemetry_test::RecordingAnalytics> analytics =
        std::make_shared<telemetry_test::RecordingAnalytics>();
    bfn::AnalyticsEventReporter reporter{analytics, telemetry_test::VerboseTelemetryLogger()};

    std::string Sent(std::size_t index) const {
        const auto& event = *analytics->events.at(index);
        std::string categories;
        for (const auto& category : event.Categories) categories += category + ";";
        return event.Name + " " + categories + " " + bfn::ToJson(event.Payload).dump();
    }
};

struct RowCase {
    Metric metric;
    const char* eventName;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.eventName; }

class AnalyticsEventReporterRowTest : public AnalyticsEventReporterTest,
                                      public ::testing::WithParamInterface<RowCase> {};

TEST_P(AnalyticsEventReporterRowTest, ANumberTravelsAsFloatWithoutText) {
    reporter.SetEnabled(true);
    reporter.ReportEvent(GetParam().metric, 12.5f);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(Sent(0), std::string(GetParam().eventName) + R"( Global; {"value_string":null,"value_float":12.5})");
}

INSTANTIATE_TEST_SUITE_P(Rows, AnalyticsEventReporterRowTest,
                         ::testing::Values(RowCase{Metric::FirstLoadTime, "Telemetry_First_Load_Time"},
                                           RowCase{Metric::SubsequentLoadTime, "Telemetry_Subsequent_Load_Time"},
                                           RowCase{Metric::FrameStability, "Telemetry_FPS_Stability"},
                                           RowCase{Metric::FrameAverage, "Telemetry_FPS_Average"},
                                           RowCase{Metric::RuntimeMemory, "Telemetry_Runtime_Memory_Use"},
                                           RowCase{Metric::ThermalState, "Telemetry_ThermalState"},
                                           RowCase{Metric::BatteryConsumption, "Telemetry_Battery_Consumption"},
                                           RowCase{Metric::ResumeTime, "Telemetry_Game_Resume_Time"},
                                           RowCase{Metric::AppInstallSize, "Telemetry_Install_Storage_Size"},
                                           RowCase{Metric::DataDownloadVolume, "Telemetry_Data_Download_Volume"}),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             return bfn::MetricName(info.param.metric);
                         });

TEST_F(AnalyticsEventReporterTest, AThermalStateTravelsAsTextWithFloatZero) {
    reporter.SetEnabled(true);
    reporter.ReportEvent(Metric::ThermalState, std::string("Serious"));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(Sent(0), R"(Telemetry_ThermalState Global; {"value_string":"Serious","value_float":0.0})");
}

TEST_F(AnalyticsEventReporterTest, NothingLeavesWhileDisabled) {
    reporter.ReportEvent(Metric::BatteryConsumption, 0.5f);
    reporter.SetEnabled(true);
    reporter.SetEnabled(false);
    reporter.ReportEvent(Metric::ThermalState, std::string("Fair"));
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(AnalyticsEventReporterTest, MetricsWithoutAnEventAreNamedInAnError) {
    reporter.SetEnabled(true);
    reporter.ReportEvent(Metric::Undefined, 1.0f);
    reporter.ReportEvent(Metric::DownloadFrequency, std::string("x"));
    reporter.ReportEvent(Metric::InstallDownloadSize, 2.0f);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"[BFNSDK][Telemetry] ReportEvent: Undefined not implemented",
                                        "[BFNSDK][Telemetry] ReportEvent: DownloadFrequency not implemented",
                                        "[BFNSDK][Telemetry] ReportEvent: InstallDownloadSize not implemented"}));
}

}  // namespace
