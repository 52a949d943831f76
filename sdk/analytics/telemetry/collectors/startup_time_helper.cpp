/*
 * Gives the run's age in milliseconds, from the activity plug-in on Android and from the engine's
 * clock elsewhere.
 */
#include "sdk/analytics/telemetry/collectors/startup_time_helper.h"

#include <exception>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform_plugins.h"

namespace bfn {

std::int64_t AndroidActivityStartupTime::GetMillisecondsSinceStartup() {
    try {
        engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(ClassName);
        return plugin.CallStatic<std::int64_t>("timeSinceOnCreate");
    } catch (const std::exception& error) {
        // An exception from the class look-up or from the call ends here;
        // LoadTimeCollector::ReportLoadTime treats -1 as invalid and falls back to the engine's
        // clock.
        engine::Log::Exception(error, "[BFNSDK][Telemetry] ActivityStartupTime error");
        return -1;
    }
}

std::int64_t StartupTimeHelper::GetTimeFromStartup() {
    if (engine::Application::platform == engine::RuntimePlatform::Android)
        return AndroidActivityStartupTime::GetMillisecondsSinceStartup();
    // The cast drops the fraction: 1.2345 s gives 1234.
    return static_cast<std::int64_t>(engine::Time::realtimeSinceStartup() * 1000.0);
}

}  // namespace bfn
