/*
 * Reads the app's version code through a chain of bridge calls, and keeps one shared provider that
 * is created under a mutex and queried outside it.
 */
#include "sdk/core/platform/build_number_provider.h"

#include <cstdint>

#include "engine/core/application.h"
#include "engine/platform/platform_plugins.h"

namespace bfn {

std::string AndroidBuildNumberProvider::BuildNumber() const {
    engine::PluginClassHandle player = engine::PlatformPlugins::FindClass(PlayerClassName);
    engine::PluginObjectHandle activity = player.GetStatic<engine::PluginObjectHandle>("currentActivity");
    // Each handle is tested before the next call uses it, so the error names the step that gave
    // null.
    if (!activity) throw engine::PluginError(std::string(PlayerClassName) + ".currentActivity is null");
    engine::PluginObjectHandle packageManager = activity.Call<engine::PluginObjectHandle>("getPackageManager");
    if (!packageManager) throw engine::PluginError("getPackageManager gave null");
    engine::PluginObjectHandle packageInfo =
        packageManager.Call<engine::PluginObjectHandle>("getPackageInfo", engine::Application::identifier, 0);
    if (!packageInfo) throw engine::PluginError("getPackageInfo gave null for " + engine::Application::identifier);
    // The code is read as a 32-bit integer and returned in decimal, so 412 gives "412".
    return std::to_string(packageInfo.Get<std::int32_t>("versionCode"));
}

std::string BuildNumberProvider::BuildNumber() {
    std::shared_ptr<IBuildNumberProvider> provider;
    {
        std::lock_guard lock(_mutex);
        if (!_instance) _instance = Create();
        // This copy keeps the provider alive if the reset handler clears _instance once the lock
        // is released.
        provider = _instance;
    }
    return provider->BuildNumber();
}

}  // namespace bfn
