#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/platform_plugins.h"
#include "sdk/analytics/telemetry/reporter_interfaces.h"

namespace bfn {

// Performance traces through the phone's trace plug-in. The plug-in object
// is held only while enabled; without it every trace call does nothing, so
// traces reported while telemetry is off are harmless.
class AndroidTraceReporter final : public ITraceReporter {
public:
    static constexpr const char* WrapperClassName = "com.brightfen.telemetry.AndroidPerformanceWrapper";

    // Obtaining the plug-in object, or finding its methods, failing when
    // enabling is logged and then thrown on.
    void SetEnabled(bool enable) override;
    void StartTrace(const std::string& traceName) override;
    void StopTrace(const std::string& traceName) override;
    void SetAttribute(const std::string& traceName, const std::string& attributeName,
                      const std::string& attributeValue) override;
    void SetMetric(const std::string& traceName, const std::string& metricName, std::int64_t metricValue) override;

private:
    void ObtainInstance();
    void RetrieveMethods();

    engine::PluginObjectHandle wrapperInstance;
    // The method names, each checked once on the object it was obtained.
    const char* setEnabledMethod = nullptr;
    const char* startTraceMethod = nullptr;
    const char* stopTraceMethod = nullptr;
    const char* setAttributeMethod = nullptr;
    const char* setMetricMethod = nullptr;
};

}  // namespace bfn
