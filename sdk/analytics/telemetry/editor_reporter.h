#pragma once

#include <cstdint>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "sdk/analytics/telemetry/reporter_interfaces.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Both outlets where no trace plug-in exists: checks names by the rules the
// phone's trace service applies, keeps the active traces and logs what would
// be refused there. Events go nowhere.
class EditorReporter final : public ITraceReporter, public IEventReporter {
public:
    static constexpr std::size_t MaxNameLength = 100;
    static constexpr std::size_t MaxAttributeNameLength = 32;

    explicit EditorReporter(std::shared_ptr<ILogger<>> logger);

    bool Enabled() const { return _enabled; }
    // Serves both roles.
    void SetEnabled(bool enable) override;

    void StartTrace(const std::string& traceName) override;
    void StopTrace(const std::string& traceName) override;
    void SetAttribute(const std::string& traceName, const std::string& attributeName,
                      const std::string& attributeValue) override;
    void SetMetric(const std::string& traceName, const std::string& metricName, std::int64_t metricValue) override;

    void ReportEvent(Metric metric, const std::string& metricValue) override;
    void ReportEvent(Metric metric, float metricValue) override;

    const std::set<std::string>& ActiveTraces() const { return activeTraces; }

private:
    // Trace names, attribute values and metric names.
    bool IsValidName(std::string_view name) const;
    bool IsValidAttributeName(std::string_view name) const;
    bool HasValidEnds(std::string_view name) const;
    void LogError(const std::string& message) const;
    void LogWarning(const std::string& message) const;

    static const std::regex& AlphaNumeric();

    std::shared_ptr<ILogger<>> logger;
    bool _enabled = false;
    std::set<std::string> activeTraces;
};

}  // namespace bfn
