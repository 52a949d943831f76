#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "sdk/analytics/telemetry/collectors_registry.h"
#include "sdk/analytics/telemetry/metric_collector.h"

namespace bfn {

// The time from the app's start to the game being playable, once a run.
class LoadTimeCollector final : public MetricCollector, public ILoadTimeCollector {
public:
    enum class ReportStatus { Undefined = 0, Pending = 1, Sent = 2 };

    // Five minutes: a longer load is a clock that went wrong.
    static constexpr std::int64_t MaxValidStartupTimeMs = 300000;

    LoadTimeCollector(std::shared_ptr<IMetricReporter> metricReporter, std::shared_ptr<ILogger<>> logger,
                      bool isFirstTime);

    const std::set<Metric>& CollectableMetrics() const override { return _collectableMetrics; }
    void SetEnabled(bool enable) override;
    // Only the first call of a run counts.
    void ReportLoadTime(std::int64_t millisecondsSinceStartup) override;

    ReportStatus Status() const { return reportStatus; }

private:
    void ReportTime(std::int32_t milliseconds);
    void Report();

    std::set<Metric> _collectableMetrics{Metric::FirstLoadTime, Metric::SubsequentLoadTime};
    bool isFirstTime;
    bool isEnabled = false;
    ReportStatus reportStatus = ReportStatus::Undefined;
    std::int32_t reportedMillisecondsSinceStartup = 0;
};

}  // namespace bfn
