/*
 * Forwards trace calls to a Java object reached through the plug-in layer. Enabling obtains the
 * object, checks that it has the five methods used here and then switches it on; disabling gives
 * it up. The held handle is the state the trace calls test, so they do nothing before a successful
 * enabling and after a disabling.
 */
#include "sdk/analytics/telemetry/android_trace_reporter.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace bfn {

void AndroidTraceReporter::SetEnabled(bool enable) {
    if (!enable) {
        // Released even when the plug-in refuses, so the next enabling starts
        // from a fresh object.
        engine::PluginObjectHandle instance = std::move(wrapperInstance);
        // The method name is set whenever the handle is: RetrieveMethods either fills in the names
        // or releases the object.
        if (instance) instance.Call(setEnabledMethod, false);
        return;
    }
    // Enabling twice keeps the object already held and only sends it true again.
    if (!wrapperInstance) {
        ObtainInstance();
        RetrieveMethods();
    }
    wrapperInstance.Call(setEnabledMethod, true);
}

// A failure is logged and goes no further from here, so SetEnabled moves on to RetrieveMethods
// with the handle still empty.
void AndroidTraceReporter::ObtainInstance() {
    try {
        engine::PluginClassHandle wrapperClass = engine::PlatformPlugins::FindClass(WrapperClassName);
        wrapperInstance = wrapperClass.CallStatic<engine::PluginObjectHandle>("getInstance");
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BFNSDK][Telemetry] TraceReporter initialization error");
    }
}

// The names are stored only after all five checks pass, so a failed check never leaves a partly
// filled set.
void AndroidTraceReporter::RetrieveMethods() {
    static constexpr const char* kMethods[] = {"setEnabled", "startTrace", "stopTrace", "setAttribute", "setMetric"};
    try {
        for (const char* method : kMethods) {
            if (!wrapperInstance.HasMethod(method))
                throw engine::PluginError(std::string("plug-in method not found: ") + WrapperClassName + "." + method);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BFNSDK][Telemetry] TraceReporter retrieving native methods error");
        // An object without its methods is no use; the next enabling asks again.
        wrapperInstance.Release();
        // Throwing on keeps SetEnabled from calling through the handle just released.
        throw;
    }
    // The indexes follow the order of kMethods; a change of that order must be made here too.
    setEnabledMethod = kMethods[0];
    startTraceMethod = kMethods[1];
    stopTraceMethod = kMethods[2];
    setAttributeMethod = kMethods[3];
    setMetricMethod = kMethods[4];
}

void AndroidTraceReporter::StartTrace(const std::string& traceName) {
    if (wrapperInstance) wrapperInstance.Call(startTraceMethod, traceName);
}

void AndroidTraceReporter::StopTrace(const std::string& traceName) {
    if (wrapperInstance) wrapperInstance.Call(stopTraceMethod, traceName);
}

void AndroidTraceReporter::SetAttribute(const std::string& traceName, const std::string& attributeName,
                                        const std::string& attributeValue) {
    if (wrapperInstance) wrapperInstance.Call(setAttributeMethod, traceName, attributeName, attributeValue);
}

void AndroidTraceReporter::SetMetric(const std::string& traceName, const std::string& metricName,
                                     std::int64_t metricValue) {
    if (wrapperInstance) wrapperInstance.Call(setMetricMethod, traceName, metricName, metricValue);
}

}  // namespace bfn
