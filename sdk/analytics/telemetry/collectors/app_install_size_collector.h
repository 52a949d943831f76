/*
 * Declares a collector that reports at most one metric value per object, guarded by a status for
 * repeated enabling and by a lifetime token for destruction during the measurement.
 */
#pragma once

#include <memory>
#include <set>

#include "engine/tasks/task.h"
#include "sdk/analytics/telemetry/metric_collector.h"

namespace bfn {

// The size of the installed app, once, on the first start of the install.
class AppInstallSizeCollector final : public MetricCollector {
public:
    // Sent means that the measurement was started; its result may still be pending or have failed.
    enum class ReportStatus { Undefined = 0, Sent = 1 };

    AppInstallSizeCollector(std::shared_ptr<IMetricReporter> metricReporter, std::shared_ptr<ILogger<>> logger,
                            bool isFirstTime);

    const std::set<Metric>& CollectableMetrics() const override { return _collectableMetrics; }
    void SetEnabled(bool enable) override;

    ReportStatus Status() const { return reportStatus; }

private:
    engine::Task<> Measure();

    std::set<Metric> _collectableMetrics{Metric::AppInstallSize};
    bool isFirstTime;
    bool isEnabled = false;
    ReportStatus reportStatus = ReportStatus::Undefined;
    // The collector is the only strong owner, so weak copies expire when it is destroyed.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace bfn
