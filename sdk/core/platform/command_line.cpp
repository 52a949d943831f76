#include "sdk/core/platform/command_line.h"

#include "engine/platform/platform_plugins.h"

namespace bfn {

std::optional<std::string> CommandLine::Get(std::string_view argumentName) {
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(PluginClassName);
    return plugin.CallStatic<std::optional<std::string>>("get", argumentName);
}

}  // namespace bfn
