#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "sdk/core/logging/engine_logger.h"
#include "sdk/core/logging/logger.h"
#include "sdk/core/logging/logger_settings.h"

namespace bfn {

using LogTags = std::vector<std::string>;

// The type's name without namespaces, as it appears in a typed logger's
// prefix ("FirebaseAnalyticsSink").
std::string SimpleTypeName(const std::type_info& type);

class ILoggerFactory {
public:
    virtual ~ILoggerFactory() = default;

    virtual LoggerSettings& Settings() = 0;
    // The logger without prefix: made on the first call, then the same one.
    virtual std::shared_ptr<ILogger<>> GetDefaultLogger() = 0;
    // One cached logger per prefix; no tags, or only blank ones, give the
    // default logger.
    virtual std::shared_ptr<ILogger<>> GetLogger(const LogTags& tags) = 0;
    std::shared_ptr<ILogger<>> GetLogger() { return GetLogger(LogTags{}); }

    // A logger whose prefix also names T, cached by prefix and type.
    template <typename T>
    std::shared_ptr<ILogger<T>> GetLogger(const LogTags& tags = {}) {
        const std::shared_ptr<ILogger<>> logger =
            GetTypedLogger(tags, std::type_index(typeid(T)), SimpleTypeName(typeid(T)),
                           [](std::shared_ptr<const LoggerSettings> settings, std::string prefix) -> std::shared_ptr<ILogger<>> {
                               return std::make_shared<EngineLogger<T>>(std::move(settings), std::move(prefix));
                           });
        return std::static_pointer_cast<ILogger<T>>(logger);
    }

protected:
    using MakeLogger = std::function<std::shared_ptr<ILogger<>>(std::shared_ptr<const LoggerSettings>, std::string)>;
    // Returns the logger cached for (prefix, type), or the one `make` builds,
    // which must be an ILogger<T> for that type.
    virtual std::shared_ptr<ILogger<>> GetTypedLogger(const LogTags& tags, std::type_index type, std::string_view typeName,
                                                      const MakeLogger& make) = 0;
};

// The process-wide logger factory. Loggers live as long as the factory and
// are shared by everyone asking with the same prefix. Safe from any thread.
class LoggerFactory final : public ILoggerFactory {
public:
    // Made on first use: its settings read the launch override then.
    static std::shared_ptr<LoggerFactory> Default();

    // Each non-blank tag in brackets, then "<typeName> " when a type name is
    // given, else one blank when anything was written. May be empty.
    static std::string CreateFullPrefix(const LogTags& tags, std::string_view typeName = {});

    LoggerFactory();

    LoggerSettings& Settings() override { return *_settings; }
    std::shared_ptr<ILogger<>> GetDefaultLogger() override;
    std::shared_ptr<ILogger<>> GetLogger(const LogTags& tags) override;
    using ILoggerFactory::GetLogger;

protected:
    std::shared_ptr<ILogger<>> GetTypedLogger(const LogTags& tags, std::type_index type, std::string_view typeName,
                                              const MakeLogger& make) override;

private:
    using Key = std::pair<std::string, std::type_index>;

    static inline std::mutex _defaultMutex;
    static inline std::shared_ptr<LoggerFactory> _default;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(_defaultMutex);
        _default.reset();
    });

    std::mutex _mutex;
    std::map<Key, std::shared_ptr<ILogger<>>> loggers;
    std::shared_ptr<ILogger<>> defaultLogger;
    std::shared_ptr<LoggerSettings> _settings;
};

}  // namespace bfn
