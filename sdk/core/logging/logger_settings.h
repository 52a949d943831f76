#pragma once

#include <atomic>

#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/log_level_overrider.h"

namespace bfn {

// The level every logger of a factory follows. The configured level starts
// at Error; a launch override wins over it. Every change, and the creation,
// push the effective level to the native logging plug-in.
class LoggerSettings {
public:
    static constexpr const char* NativePluginClassName = "com.brightfen.logging.BFNLog";

    LoggerSettings();

    // The effective level: the override when enabled, else the configured one.
    // Read on every handler request; safe from any thread.
    bfn::LogLevel LogLevel() const;
    void SetLogLevel(bfn::LogLevel level);

    const LogLevelOverrider& Overrider() const { return overrider; }

private:
    static void SetNativeLogLevel(bfn::LogLevel level);

    LogLevelOverrider overrider;
    std::atomic<bfn::LogLevel> logLevel{bfn::LogLevel::Error};
};

}  // namespace bfn
