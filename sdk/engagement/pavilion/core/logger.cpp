/*
 * Passes each message through Assert::GetFormattedMessage, then writes it to the engine log at the
 * level its method stands for; the context argument is left unnamed because nothing reads it.
 */
#include "sdk/engagement/pavilion/core/logger.h"

#include "engine/core/log.h"
#include "sdk/engagement/pavilion/core/assert.h"

namespace bfn::pavilion {

void Logger::Log(std::string_view message, const engine::Object*) {
    engine::Log::Info(Assert::GetFormattedMessage(message));
}

void Logger::LogWarning(std::string_view message, const engine::Object*) {
    engine::Log::Warning(Assert::GetFormattedMessage(message));
}

void Logger::LogError(std::string_view message, const engine::Object*) {
    engine::Log::Error(Assert::GetFormattedMessage(message));
}

}  // namespace bfn::pavilion
