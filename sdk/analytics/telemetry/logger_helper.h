#pragma once

#include <memory>
#include <string_view>

#include "sdk/core/logging/logger.h"

namespace bfn {

// The telemetry logger for code that is handed none ("[BFNSDK][Telemetry] "),
// made from the default logger factory on first use. Each call writes only
// while its level is on.
struct LoggerHelper {
    static constexpr const char* ModuleTag = "Telemetry";

    static std::shared_ptr<ILogger<>> Logger();

    static void LogVerbose(std::string_view message);
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace bfn
