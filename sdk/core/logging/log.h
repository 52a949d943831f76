#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/reset_registry.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// A static facade over one logger, the default factory's logger without
// prefix unless replaced; used where callers carry their own bracketed tags.
// Each call logs only when its level is on. Safe from any thread.
struct Log {
    static std::shared_ptr<ILogger<>> Logger();
    static void SetLogger(std::shared_ptr<ILogger<>> logger);

    static void Error(std::string_view message);
    static void Warning(std::string_view message);
    static void Info(std::string_view message);
    static void Verbose(std::string_view message);

private:
    static inline std::mutex _mutex;
    static inline std::shared_ptr<ILogger<>> _logger;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(_mutex);
        _logger.reset();
    });
};

}  // namespace bfn
