/*
 * Takes the measured start-up time, replaces an implausible value with the engine's clock, and
 * sends it once as both a trace and an event. The value and the enabled switch may come in either
 * order: a time that arrives while the collector is off waits as Pending until SetEnabled(true)
 * sends it.
 */
#include "sdk/analytics/telemetry/collectors/load_time_collector.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/time.h"

namespace bfn {

LoadTimeCollector::LoadTimeCollector(std::shared_ptr<IMetricReporter> metricReporter,
                                     std::shared_ptr<ILogger<>> logger, bool isFirstTime)
    : MetricCollector(std::move(metricReporter), std::move(logger)), isFirstTime(isFirstTime) {}

void LoadTimeCollector::ReportLoadTime(std::int64_t millisecondsSinceStartup) {
    std::int64_t milliseconds = millisecondsSinceStartup;
    // Both ends of the range are accepted: 300000 is kept, while -1 or 300001 is replaced by the
    // engine's time, where 12.5 s gives 12500.
    if (milliseconds < 0 || milliseconds > MaxValidStartupTimeMs) {
        if (const auto* warning = Logger ? Logger->Warning() : nullptr)
            warning->Log("Invalid startup time: " + std::to_string(millisecondsSinceStartup) +
                         "ms, using realtimeSinceStartup as fallback");
        milliseconds = static_cast<std::int64_t>(engine::Time::realtimeSinceStartup() * 1000.0);
    }
    // The fallback is not held to the five-minute limit, so the clamp keeps the narrowing cast
    // below in range.
    milliseconds = std::clamp<std::int64_t>(milliseconds, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max());
    ReportTime(static_cast<std::int32_t>(milliseconds));
}

void LoadTimeCollector::ReportTime(std::int32_t milliseconds) {
    if (reportStatus != ReportStatus::Undefined) return;
    reportedMillisecondsSinceStartup = milliseconds;
    reportStatus = ReportStatus::Pending;
    if (isEnabled) Report();
}

void LoadTimeCollector::SetEnabled(bool enable) {
    isEnabled = enable;
    if (isEnabled && reportStatus == ReportStatus::Pending) Report();
}

void LoadTimeCollector::Report() {
    // Sent is final: switching off and on again later reports nothing more.
    reportStatus = ReportStatus::Sent;
    const Metric metric = isFirstTime ? Metric::FirstLoadTime : Metric::SubsequentLoadTime;
    ReportTrace(metric, reportedMillisecondsSinceStartup);
    ReportEvent(metric, static_cast<float>(reportedMillisecondsSinceStartup));
}

}  // namespace bfn
