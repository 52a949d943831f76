/*
 * Sends both time queries through one helper, which finds the plug-in class, gets its instance and
 * calls the named method. The lookup is repeated for each query, so no handle is kept in between.
 */
#include "sdk/core/device/startup_time_provider.h"

#include <string>
#include <string_view>

#include "engine/platform/platform_plugins.h"

namespace bfn {

namespace {

// `method` has to match a name the plug-in defines, as DesktopDevicePlugins::StartupTime does for
// the two used here.
std::int64_t AskStartupTime(std::string_view method) {
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(AndroidStartupTimeProvider::PluginClassName);
    engine::PluginObjectHandle instance = plugin.CallStatic<engine::PluginObjectHandle>("getInstance");
    // Checked first so that a null instance is reported under the plug-in's class name.
    if (!instance) throw engine::PluginError(std::string(AndroidStartupTimeProvider::PluginClassName) + ".getInstance gave null");
    return instance.Call<std::int64_t>(method);
}

}  // namespace

std::unique_ptr<IStartupTimeProvider> IStartupTimeProvider::Create() {
    return std::make_unique<AndroidStartupTimeProvider>();
}

std::int64_t AndroidStartupTimeProvider::GetTimeSinceManualStartupMs() const {
    return AskStartupTime("getElapsedTimeSinceInitMs");
}

std::int64_t AndroidStartupTimeProvider::GetTimeSinceProcessLaunchMs() const {
    return AskStartupTime("getElapsedTimeSinceProcessStartMs");
}

}  // namespace bfn
