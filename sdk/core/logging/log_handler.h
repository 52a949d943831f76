#pragma once

#include <string>
#include <string_view>

namespace bfn {

// Writes one line at one level. Loggers hand out a handler only while its
// level is on, so callers build a message only when they got one:
//   if (auto* info = logger->Info()) info->Log("Processing deeplink url " + url);
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void Log(std::string_view message) const = 0;
};

struct LogHandlerExtensions {
    static bool IsEnabled(const ILogHandler* handler) { return handler != nullptr; }
};

// The handlers behind every SDK logger: the prefix, then the message, on the
// engine's error, warning or plain log.
class EngineErrorLogger final : public ILogHandler {
public:
    explicit EngineErrorLogger(std::string prefix) : _prefix(std::move(prefix)) {}
    void Log(std::string_view message) const override;

private:
    std::string _prefix;
};

class EngineWarningLogger final : public ILogHandler {
public:
    explicit EngineWarningLogger(std::string prefix) : _prefix(std::move(prefix)) {}
    void Log(std::string_view message) const override;

private:
    std::string _prefix;
};

class EngineInfoLogger final : public ILogHandler {
public:
    explicit EngineInfoLogger(std::string prefix) : _prefix(std::move(prefix)) {}
    void Log(std::string_view message) const override;

private:
    std::string _prefix;
};

}  // namespace bfn
