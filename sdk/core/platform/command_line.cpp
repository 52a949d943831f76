/*
 * Passes launch-argument lookups to the plug-in, with one entry point that throws and another that
 * turns failures into no argument.
 */
#include "sdk/core/platform/command_line.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/platform/platform_plugins.h"

namespace bfn {

std::optional<std::string> CommandLine::Get(std::string_view argumentName) {
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(PluginClassName);
    return plugin.CallStatic<std::optional<std::string>>("get", argumentName);
}

std::optional<std::string> CommandLine::Find(std::string_view argumentName) {
    // Tested before the try block, so a build without the plug-in gets none without an exception
    // being logged.
    if (!engine::PlatformPlugins::HasClass(PluginClassName)) return std::nullopt;
    try {
        return Get(argumentName);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return std::nullopt;
    }
}

}  // namespace bfn
