/*
 * Turns a metric value into a call on the analytics interface, picked from a table of
 * member-function pointers keyed by metric. Both public overloads end in one private method, which
 * receives the value in either the text or the number slot and a neutral filler in the other.
 * Reporting starts switched off, so values that arrive before SetEnabled(true) are dropped, not
 * queued.
 */
#include "sdk/analytics/telemetry/analytics_event_reporter.h"

#include <utility>

namespace bfn {

AnalyticsEventReporter::AnalyticsEventReporter(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<ILogger<>> logger)
    : analytics(std::move(analytics)),
      logger(std::move(logger)),
      // The catalogue's download-frequency and install-download-size events
      // have no metric that reaches them.
      metric2AnalyticEvent{
          {Metric::FirstLoadTime, &IAnalytics::SendFirstLoadTimeEvent},
          {Metric::SubsequentLoadTime, &IAnalytics::SendSubsequentLoadTimeEvent},
          {Metric::FrameStability, &IAnalytics::SendFPSStabilityEvent},
          {Metric::FrameAverage, &IAnalytics::SendFPSAverageEvent},
          {Metric::RuntimeMemory, &IAnalytics::SendRuntimeMemoryUseEvent},
          {Metric::ThermalState, &IAnalytics::SendThermalStateEvent},
          {Metric::BatteryConsumption, &IAnalytics::SendBatteryConsumptionEvent},
          {Metric::ResumeTime, &IAnalytics::SendGameResumeTimeEvent},
          {Metric::AppInstallSize, &IAnalytics::SendInstallStorageSizeEvent},
          {Metric::DataDownloadVolume, &IAnalytics::SendDataDownloadVolumeEvent},
      } {}

void AnalyticsEventReporter::ReportEvent(Metric metric, const std::string& metricValue) {
    // A text "high" goes out as ("high", 0).
    Report(metric, metricValue, 0.0f);
}

void AnalyticsEventReporter::ReportEvent(Metric metric, float metricValue) {
    // A number 59.5 goes out as (none, 59.5), so an absent text tells a real 0 from the filler.
    Report(metric, std::nullopt, metricValue);
}

void AnalyticsEventReporter::Report(Metric metric, const std::optional<std::string>& stringValue, float floatValue) {
    if (!enabled) return;
    const auto row = metric2AnalyticEvent.find(metric);
    if (row == metric2AnalyticEvent.end()) {
        // A metric without a row in the constructor's table ends here: a new metric needs its row
        // there before it can be sent.
        if (const auto* error = logger ? logger->Error() : nullptr)
            error->Log("ReportEvent: " + MetricName(metric) + " not implemented");
        return;
    }
    if (analytics) ((*analytics).*(row->second))(stringValue, floatValue);
}

}  // namespace bfn
