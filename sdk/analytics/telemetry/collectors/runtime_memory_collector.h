/*
 * Declares a collector that listens to the engine's updates while enabled and reports memory use a
 * limited number of times. Switching it off resets neither the elapsed time nor the report count,
 * so the quota holds for the object's whole life.
 */
#pragma once

#include <memory>
#include <set>

#include "engine/platform/profiler_counters.h"
#include "sdk/analytics/telemetry/metric_collector.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"

namespace bfn {

// The engine's "System Used Memory" counter, in whole MiB, every 60 s.
class RuntimeMemoryCollector final : public MetricCollector {
public:
    static constexpr int ReportingIntervalInSeconds = 60;
    // Six reports at 60 s each take about six minutes of enabled time.
    static constexpr int ReportsToBeSent = 6;

    RuntimeMemoryCollector(std::shared_ptr<IMetricReporter> metricReporter,
                           std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                           std::shared_ptr<ILogger<>> logger);
    ~RuntimeMemoryCollector() override;

    const std::set<Metric>& CollectableMetrics() const override { return _collectableMetrics; }
    void SetEnabled(bool enable) override;

private:
    void OnUpdate(float deltaTime);
    void Unsubscribe();

    std::set<Metric> _collectableMetrics{Metric::RuntimeMemory};
    std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper;
    // 0 while no update handler is registered.
    engine::EventToken updateToken = 0;
    engine::ProfilerRecorder recorder{engine::ProfilerCounters::SystemUsedMemory};
    // Kept while switched off: 40 s before and 20 s after add up to one interval.
    float elapsedReportTime = 0.0f;
    int reportsCounter = 0;
};

}  // namespace bfn
