/*
 * Joins a handler's prefix and a message into one line for the engine log.
 */
#include "sdk/core/logging/log_handler.h"

#include "engine/core/log.h"

namespace bfn {

namespace {

// Adds no separator, so a space between the two must already end the prefix. Reserving the full
// length first spares the appends a reallocation.
std::string Line(const std::string& prefix, std::string_view message) {
    std::string line;
    line.reserve(prefix.size() + message.size());
    line += prefix;
    line += message;
    return line;
}

}  // namespace

void EngineErrorLogger::Log(std::string_view message) const { engine::Log::Error(Line(_prefix, message)); }
void EngineWarningLogger::Log(std::string_view message) const { engine::Log::Warning(Line(_prefix, message)); }
void EngineInfoLogger::Log(std::string_view message) const { engine::Log::Info(Line(_prefix, message)); }

}  // namespace bfn
