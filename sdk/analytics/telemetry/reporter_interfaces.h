#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/analytics/telemetry/metric.h"

namespace bfn {

// Turns metric values into analytics events.
class IEventReporter {
public:
    virtual ~IEventReporter() = default;
    virtual void SetEnabled(bool enable) = 0;
    virtual void ReportEvent(Metric metric, const std::string& metricValue) = 0;
    virtual void ReportEvent(Metric metric, float metricValue) = 0;
};

// Forwards named performance traces. A disabled reporter ignores the calls.
class ITraceReporter {
public:
    virtual ~ITraceReporter() = default;
    virtual void SetEnabled(bool enable) = 0;
    virtual void StartTrace(const std::string& traceName) = 0;
    virtual void StopTrace(const std::string& traceName) = 0;
    virtual void SetAttribute(const std::string& traceName, const std::string& attributeName,
                              const std::string& attributeValue) = 0;
    virtual void SetMetric(const std::string& traceName, const std::string& metricName, std::int64_t metricValue) = 0;
};

// What collectors report into.
class IMetricReporter {
public:
    virtual ~IMetricReporter() = default;
    virtual void ReportEvent(Metric metric, const std::string& metricValue) = 0;
    virtual void ReportEvent(Metric metric, float metricValue) = 0;
    // A duration, as a trace of that length under the metric's trace name.
    virtual void ReportTrace(Metric metric, std::int32_t millisecondsDuration) = 0;
};

// The two outlets, switched together by the telemetry decision.
class IReportersRegistry {
public:
    virtual ~IReportersRegistry() = default;
    virtual void SetEnabled(bool enable) = 0;
    virtual std::shared_ptr<ITraceReporter> GetTraceReporter() const = 0;
    virtual std::shared_ptr<IEventReporter> GetEventReporter() const = 0;
};

}  // namespace bfn
