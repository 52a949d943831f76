#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>

#include "sdk/analytics/telemetry/collectors/thermal_state_helper.h"
#include "sdk/analytics/telemetry/metric_collector.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"

namespace bfn {

// The device's thermal state, reported at most every 10 s and only after it
// changed. The plug-in's listener may run on its own thread: it only stores
// the state and marks it pending, both in one atomic word, and the main
// thread's check makes the report.
class ThermalStateCollector final : public MetricCollector {
public:
    enum class ReportStatus { Undefined = 0, Pending = 1, Sent = 2 };
    static constexpr int CheckIntervalInSeconds = 10;

    ThermalStateCollector(std::shared_ptr<IMetricReporter> metricReporter,
                          std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                          std::shared_ptr<ILogger<>> logger);
    ~ThermalStateCollector() override;

    const std::set<Metric>& CollectableMetrics() const override { return _collectableMetrics; }
    void SetEnabled(bool enable) override;

    // What the helper's change callback runs; safe on any thread.
    void OnThermalStatusChanged(std::int32_t status);

    ThermalState LastThermalState() const;
    ReportStatus Status() const;

private:
    void OnUpdate(float deltaTime);

    std::set<Metric> _collectableMetrics{Metric::ThermalState};
    std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper;
    ThermalStateHelper thermalStateHelper;
    engine::EventToken updateToken = 0;
    engine::EventToken changeToken = 0;
    bool isEnabled = false;
    float elapsedCheckTime = 0.0f;
    // The last state and the report status: the state in the low byte, the
    // status above it.
    std::atomic<std::int32_t> stateAndStatus;
};

}  // namespace bfn
