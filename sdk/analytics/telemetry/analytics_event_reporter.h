#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/telemetry/reporter_interfaces.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Each metric value becomes its "Telemetry_*" analytics event, with the value
// under "value_string" (absent for a number) and "value_float" (0 for a text).
class AnalyticsEventReporter final : public IEventReporter {
public:
    AnalyticsEventReporter(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<ILogger<>> logger);

    void SetEnabled(bool enable) override { enabled = enable; }
    void ReportEvent(Metric metric, const std::string& metricValue) override;
    void ReportEvent(Metric metric, float metricValue) override;

private:
    using SendOperation = void (IAnalytics::*)(const std::optional<std::string>& value_string, float value_float);

    void Report(Metric metric, const std::optional<std::string>& stringValue, float floatValue);

    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<ILogger<>> logger;
    bool enabled = false;
    std::map<Metric, SendOperation> metric2AnalyticEvent;
};

}  // namespace bfn
