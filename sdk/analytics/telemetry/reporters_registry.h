#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/telemetry/reporter_interfaces.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Owns the event and the trace outlet, switches both with the telemetry
// decision, and is what collectors report into.
class ReportersRegistry final : public IReportersRegistry, public IMetricReporter {
public:
    // The trace outlet fits the platform: the phone's trace plug-in on
    // Android, the checking editor reporter everywhere else (there is no
    // plug-in to reach there). Both outlets start disabled.
    ReportersRegistry(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<ILogger<>> logger);
    ReportersRegistry(std::shared_ptr<IEventReporter> eventReporter, std::shared_ptr<ITraceReporter> traceReporter,
                      std::shared_ptr<ILogger<>> logger);

    // The trace outlet first, then the event outlet.
    void SetEnabled(bool enable) override;
    std::shared_ptr<ITraceReporter> GetTraceReporter() const override { return traceReporter; }
    std::shared_ptr<IEventReporter> GetEventReporter() const override { return eventReporter; }

    void ReportEvent(Metric metric, const std::string& metricValue) override;
    void ReportEvent(Metric metric, float metricValue) override;
    // Starts the metric's trace now and stops it once the duration has
    // passed, on the main thread (within this call for 0 ms, and a negative
    // duration counts as 0). The enabled flag is the outlet's business.
    void ReportTrace(Metric metric, std::int32_t millisecondsDuration) override;

private:
    void LogVerbose(const std::string& message) const;

    std::shared_ptr<IEventReporter> eventReporter;
    std::shared_ptr<ITraceReporter> traceReporter;
    std::shared_ptr<ILogger<>> logger;
};

}  // namespace bfn
