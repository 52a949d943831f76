/*
 * Routes static log calls to one shared logger, fetched from the default factory when none is set,
 * and writes through the handler for the requested level if the logger offers one.
 */
#include "sdk/core/logging/log.h"

#include "sdk/core/logging/logger_factory.h"

namespace bfn {

std::shared_ptr<ILogger<>> Log::Logger() {
    {
        std::lock_guard lock(_mutex);
        if (_logger) return _logger;
    }
    // Asked outside the lock: making the factory may log and call plug-ins.
    auto fallback = LoggerFactory::Default()->GetDefaultLogger();
    std::lock_guard lock(_mutex);
    // Checked again because another thread may have set a logger while the lock was free; the
    // fallback must not replace it.
    if (!_logger) _logger = std::move(fallback);
    return _logger;
}

// Passing null makes the next Logger call fetch the default again.
void Log::SetLogger(std::shared_ptr<ILogger<>> logger) {
    std::lock_guard lock(_mutex);
    _logger = std::move(logger);
}

void Log::Error(std::string_view message) {
    // The local shared_ptr keeps the logger alive through the write, even if SetLogger replaces it
    // meanwhile.
    if (const auto logger = Logger())
        if (const auto* handler = logger->Error()) handler->Log(message);
}

void Log::Warning(std::string_view message) {
    if (const auto logger = Logger())
        if (const auto* handler = logger->Warning()) handler->Log(message);
}

void Log::Info(std::string_view message) {
    if (const auto logger = Logger())
        if (const auto* handler = logger->Info()) handler->Log(message);
}

void Log::Verbose(std::string_view message) {
    if (const auto logger = Logger())
        if (const auto* handler = logger->Verbose()) handler->Log(message);
}

}  // namespace bfn
