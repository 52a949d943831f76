#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/analytics/telemetry/metric.h"
#include "sdk/analytics/telemetry/reporter_interfaces.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

class IMetricCollector {
public:
    virtual ~IMetricCollector() = default;
    // The metrics this collector can produce; fixed for its life.
    virtual const std::set<Metric>& CollectableMetrics() const = 0;
    // One configuration pass: these metrics are wanted now.
    virtual void Setup(const std::vector<Metric>& metricsToCollect) = 0;
};

// The base of every collector: keeps the wanted metrics it can produce, is
// switched on while there is one, and lets only those reports out.
class MetricCollector : public IMetricCollector {
public:
    MetricCollector(std::shared_ptr<IMetricReporter> metricReporter, std::shared_ptr<ILogger<>> logger)
        : metricReporter(std::move(metricReporter)), Logger(std::move(logger)) {}

    // Not to be overridden: every collector takes a pass the same way, and
    // learns of it through SetEnabled.
    void Setup(const std::vector<Metric>& metricsToCollect) final;
    virtual void SetEnabled(bool enable) = 0;

    const std::set<Metric>& EnabledMetrics() const { return enabledMetrics; }

protected:
    // A collector may measure what is not wanted; only wanted metrics leave.
    void ReportEvent(Metric metric, const std::string& metricValue);
    void ReportEvent(Metric metric, float metricValue);
    void ReportTrace(Metric metric, std::int32_t millisecondsDuration);

    std::set<Metric> enabledMetrics;
    std::shared_ptr<IMetricReporter> metricReporter;
    std::shared_ptr<ILogger<>> Logger;
};

}  // namespace bfn
