/*
 * Declares the battery collector with its schedule and the state that carries a series across
 * frames. The period count and the elapsed time outlive a disabling, so a series that is switched
 * off and on resumes where it stopped.
 */
#pragma once

#include <memory>
#include <set>

#include "sdk/analytics/telemetry/metric_collector.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"

namespace bfn {

// The drop of the battery level, as a fraction of a full battery, every
// 300 s, six periods a run.
class BatteryCollector final : public MetricCollector {
public:
    static constexpr int ReportsToBeSent = 6;
    static constexpr int ReportingIntervalInSeconds = 300;
    static constexpr float UnknownBatteryLevel = -1.0f;

    BatteryCollector(std::shared_ptr<IMetricReporter> metricReporter,
                     std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper, std::shared_ptr<ILogger<>> logger);
    ~BatteryCollector() override;

    const std::set<Metric>& CollectableMetrics() const override { return _collectableMetrics; }
    void SetEnabled(bool enable) override;

    int ReportsCounter() const { return reportsCounter; }

private:
    void OnUpdate(float deltaTime);
    void TryReport();
    void Unsubscribe();

    std::set<Metric> _collectableMetrics{Metric::BatteryConsumption};
    std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper;
    // Zero means that no update handler is registered.
    engine::EventToken updateToken = 0;
    bool isEnabled = false;
    float lastLevel = UnknownBatteryLevel;
    // Counts finished periods, including those without a usable reading, and is not reset within
    // the object's life.
    int reportsCounter = 0;
    // Seconds of updates received in the current period.
    float elapsedReportTime = 0.0f;
};

}  // namespace bfn
