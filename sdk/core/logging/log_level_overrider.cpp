#include "sdk/core/logging/log_level_overrider.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/core/platform/command_line.h"

namespace bfn {

namespace {

// The launch argument, or none. Reading it must never stop start-up: a
// build without the command-line plug-in simply has no launch arguments,
// and any other failure of the plug-in is logged and read as no argument.
std::optional<std::string> ReadArgument() {
    if (!engine::PlatformPlugins::HasClass(CommandLine::PluginClassName)) return std::nullopt;
    try {
        return CommandLine::Get(LogLevelOverrider::ArgumentName);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return std::nullopt;
    }
}

}  // namespace

LogLevelOverrider::LogLevelOverrider() {
    const std::optional<std::string> value = ReadArgument();
    if (!value || value->empty()) return;
    if (const std::optional<LogLevel> level = ParseLogLevel(*value)) {
        logLevelOverride = *level;
        isEnabled = true;
        engine::Log::Info("[BFNSDK] Using --bfnloglevel override \"" + *value + "\"");
    } else {
        engine::Log::Info("[BFNSDK] Unknown --bfnloglevel argument \"" + *value + "\"");
    }
}

}  // namespace bfn
