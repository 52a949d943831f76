/*
 * Declares a one-time collector that combines a timer driven by updates with an asynchronous
 * measurement. The destructor removes the update handler, which holds a raw pointer to the
 * collector, while the lifetime token covers a measurement still under way.
 */
#pragma once

#include <memory>
#include <set>

#include "engine/tasks/task.h"
#include "sdk/analytics/telemetry/metric_collector.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"

namespace bfn {

// The size of the app's data, once, 60 s after enabling on the first start
// of the install: what the first minute downloaded.
class DataDownloadVolumeCollector final : public MetricCollector {
public:
    // Pending covers the wait for the timer only; Sent is set as the measuring begins, before its
    // result is known.
    enum class ReportStatus { Undefined = 0, Pending = 1, Sent = 2 };
    static constexpr int ReportingIntervalInSeconds = 60;

    DataDownloadVolumeCollector(std::shared_ptr<IMetricReporter> metricReporter,
                                std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                                std::shared_ptr<ILogger<>> logger, bool isFirstTime);
    ~DataDownloadVolumeCollector() override;

    const std::set<Metric>& CollectableMetrics() const override { return _collectableMetrics; }
    void SetEnabled(bool enable) override;

    ReportStatus Status() const { return reportStatus; }

private:
    void OnUpdate(float deltaTime);
    engine::Task<> Measure();
    void Unsubscribe();

    std::set<Metric> _collectableMetrics{Metric::DataDownloadVolume};
    std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper;
    // Zero means that no update handler is registered.
    engine::EventToken updateToken = 0;
    bool isFirstTime;
    bool isEnabled = false;
    ReportStatus reportStatus = ReportStatus::Undefined;
    // Seconds of updates received while Pending, kept when the collector is switched off.
    float elapsedCheckTime = 0.0f;
    // Held strongly only here, so the measurement's weak copy expires with the collector.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace bfn
