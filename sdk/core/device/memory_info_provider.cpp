/*
 * Reads total memory, available memory and the low-memory flag from a single plug-in object, so
 * the three values belong to the same getMemoryInfo answer.
 */
#include "sdk/core/device/memory_info_provider.h"

#include <string>

#include "engine/platform/platform_plugins.h"

namespace bfn {

std::unique_ptr<IMemoryInfoProvider> IMemoryInfoProvider::Create() { return std::make_unique<AndroidMemoryInfoProvider>(); }

MemoryInfo AndroidMemoryInfoProvider::GetMemoryInfo() const {
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(PluginClassName);
    engine::PluginObjectHandle info = plugin.CallStatic<engine::PluginObjectHandle>("getMemoryInfo");
    // Has to come before the Get calls, which need an object. A null answer becomes an exception
    // instead of a reading of zeros.
    if (!info) throw engine::PluginError(std::string(PluginClassName) + ".getMemoryInfo gave null");
    MemoryInfo result;
    result.TotalMemory = info.Get<std::int64_t>("totalMem");
    result.AvailableMemory = info.Get<std::int64_t>("availMem");
    result.IsLowMemory = info.Get<bool>("lowMemory");
    return result;
}

}  // namespace bfn
