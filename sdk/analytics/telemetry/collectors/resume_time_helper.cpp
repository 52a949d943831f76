/*
 * Drives the Android plug-in object that tells how long ago the activity started. Enabling creates
 * the object and checks its methods before the first call; disabling gives it up, so a later
 * enabling creates a new one. The time query works only between the two.
 */
#include "sdk/analytics/telemetry/collectors/resume_time_helper.h"

#include <exception>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace bfn {

void ResumeTimeAndroidProxy::SetEnabled(bool enable) {
    if (engine::Application::platform != engine::RuntimePlatform::Android) return;
    if (!enable) {
        // Released even when the plug-in refuses, so the next enabling starts afresh.
        engine::PluginObjectHandle object = std::move(_object);
        // The name is set whenever there is an object here, because RetrieveMethods either sets
        // both names or drops the object.
        if (object) object.Call(_setEnabledMethod, false);
        return;
    }
    if (!_object) {
        CreateObject();
        RetrieveMethods();
    }
    _object.Call(_setEnabledMethod, true);
}

void ResumeTimeAndroidProxy::CreateObject() {
    try {
        _object = engine::PlatformPlugins::NewObject(ClassName);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BFNSDK][Telemetry] ResumeTime initialization error");
    }
}

void ResumeTimeAndroidProxy::RetrieveMethods() {
    static constexpr const char* kMethods[] = {"setEnabled", "getTimeSinceActivityStarted"};
    try {
        for (const char* method : kMethods) {
            if (!_object.HasMethod(method))
                throw engine::PluginError(std::string("plug-in method not found: ") + ClassName + "." + method);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BFNSDK][Telemetry] ResumeTime retrieving native methods error");
        // Without the object the time query answers -1, and the next enabling starts again from
        // CreateObject.
        _object.Release();
        _object = engine::PluginObjectHandle();
        throw;
    }
    // The names point at string literals, so the stored pointers stay valid after this method
    // returns.
    _setEnabledMethod = kMethods[0];
    _getTimeMethod = kMethods[1];
}

std::int32_t ResumeTimeAndroidProxy::GetMillisecondsSinceResumeAttempt() {
    if (!_object) return -1;
    return _object.Call<std::int32_t>(_getTimeMethod);
}

}  // namespace bfn
