/*
 * Looks up the launch argument and pins the level only if its value parses, logging either
 * outcome.
 */
#include "sdk/core/logging/log_level_overrider.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "sdk/core/platform/command_line.h"

namespace bfn {

LogLevelOverrider::LogLevelOverrider() {
    const std::optional<std::string> value = CommandLine::Find(ArgumentName);
    // A missing or empty value leaves the override off without a log line.
    if (!value || value->empty()) return;
    if (const std::optional<LogLevel> level = ParseLogLevel(*value)) {
        // Until this is set the field holds Error, so read it only when IsEnabled is true.
        logLevelOverride = *level;
        isEnabled = true;
        engine::Log::Info("[BFNSDK] Using --bfnloglevel override \"" + *value + "\"");
    } else {
        engine::Log::Info("[BFNSDK] Unknown --bfnloglevel argument \"" + *value + "\"");
    }
}

}  // namespace bfn
