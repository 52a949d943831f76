#pragma once

#include <memory>
#include <string>

#include "sdk/core/logging/logger.h"
#include "sdk/core/logging/logger_settings.h"

namespace bfn {

// The SDK's logger over the engine log: its prefix, then the message, on the
// engine's error, warning or plain log (Info and Verbose share the plain
// log). Handlers are offered from the settings' level at each request.
// Immutable after construction.
template <typename T = void>
class EngineLogger final : public ILogger<T> {
public:
    EngineLogger(std::shared_ptr<const LoggerSettings> settings, std::string prefix)
        : _settings(std::move(settings)), _prefix(prefix), _error(prefix), _warning(prefix), _info(prefix), _verbose(prefix) {}

    const ILogHandler* Error() const override { return Offered(LogLevel::Error, _error); }
    const ILogHandler* Warning() const override { return Offered(LogLevel::Warning, _warning); }
    const ILogHandler* Info() const override { return Offered(LogLevel::Info, _info); }
    const ILogHandler* Verbose() const override { return Offered(LogLevel::Verbose, _verbose); }

    const std::string& Prefix() const { return _prefix; }

private:
    const ILogHandler* Offered(LogLevel level, const ILogHandler& handler) const {
        return static_cast<std::int32_t>(_settings->LogLevel()) >= static_cast<std::int32_t>(level) ? &handler : nullptr;
    }

    std::shared_ptr<const LoggerSettings> _settings;
    std::string _prefix;
    EngineErrorLogger _error;
    EngineWarningLogger _warning;
    EngineInfoLogger _info;
    EngineInfoLogger _verbose;
};

}  // namespace bfn
