/*
 * Reads a log level from text by trimming it, then trying a number, then the level names.
 */
#include "sdk/core/logging/log_level.h"

#include "engine/text/invariant_text.h"

namespace bfn {

std::optional<LogLevel> ParseLogLevel(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // The cast checks no range: "7" gives a level above Verbose and "-1" one below Error, which
    // still order correctly where levels are compared as integers.
    if (const auto number = engine::ParseInt32Invariant(text)) return static_cast<LogLevel>(*number);
    struct Name {
        std::string_view text;
        LogLevel level;
    };
    static constexpr Name names[] = {
        {"Error", LogLevel::Error}, {"Warning", LogLevel::Warning}, {"Info", LogLevel::Info}, {"Verbose", LogLevel::Verbose}};
    for (const auto& name : names)
        if (engine::EqualsIgnoreCase(text, name.text)) return name.level;
    return std::nullopt;
}

}  // namespace bfn
