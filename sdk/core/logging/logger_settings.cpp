/*
 * Stores the configured level in an atomic and hands the effective level to the native logging
 * plug-in at construction and after each set.
 */
#include "sdk/core/logging/logger_settings.h"

#include <cstdint>
#include <exception>

#include "engine/core/log.h"
#include "engine/platform/platform_plugins.h"

namespace bfn {

LoggerSettings::LoggerSettings() { SetNativeLogLevel(LogLevel()); }

LogLevel LoggerSettings::LogLevel() const {
    return overrider.IsEnabled() ? overrider.LogLevelOverride() : logLevel.load(std::memory_order_relaxed);
}

void LoggerSettings::SetLogLevel(bfn::LogLevel level) {
    logLevel.store(level, std::memory_order_relaxed);
    // Pushes LogLevel() and not the argument: while an override is enabled the new level is
    // stored, but the native side keeps the override.
    SetNativeLogLevel(LogLevel());
}

void LoggerSettings::SetNativeLogLevel(bfn::LogLevel level) {
    // A build without native code has no logging plug-in to follow the level.
    if (!engine::PlatformPlugins::HasClass(NativePluginClassName)) return;
    try {
        engine::PlatformPlugins::FindClass(NativePluginClassName)
            .CallStatic("setLogLevel", static_cast<std::int32_t>(level));
    } catch (const std::exception& e) {
        // The failure ends here, so neither building the settings nor setting a level fails
        // because of the plug-in.
        engine::Log::Exception(e);
    }
}

}  // namespace bfn
