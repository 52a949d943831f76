/*
 * Keeps one shared telemetry logger for the process, made on demand and dropped on an engine
 * reset; the static log calls all fetch it through Logger().
 */
#include "sdk/analytics/telemetry/logger_helper.h"

#include <mutex>

#include "engine/core/reset_registry.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

namespace {

std::mutex loggerMutex;
std::shared_ptr<ILogger<>> logger;

// The default factory is made anew after a reset; so must its logger be.
const bool resetRegistered = engine::ResetRegistry::Register([] {
    std::lock_guard lock(loggerMutex);
    logger.reset();
});

// A null handler means the level is off, and the message is dropped.
void Write(const ILogHandler* handler, std::string_view message) {
    if (handler) handler->Log(message);
}

}  // namespace

// Creation and reset take the same mutex. The caller gets its own shared pointer, so a reset
// during a log call does not destroy the logger in use.
std::shared_ptr<ILogger<>> LoggerHelper::Logger() {
    (void)resetRegistered;
    std::lock_guard lock(loggerMutex);
    if (!logger) logger = LoggerFactory::Default()->GetLogger(LogTags{LoggingConstants::SdkTag, ModuleTag});
    return logger;
}

void LoggerHelper::LogVerbose(std::string_view message) { Write(Logger()->Verbose(), message); }
void LoggerHelper::Log(std::string_view message) { Write(Logger()->Info(), message); }
void LoggerHelper::LogWarning(std::string_view message) { Write(Logger()->Warning(), message); }
void LoggerHelper::LogError(std::string_view message) { Write(Logger()->Error(), message); }

}  // namespace bfn
