#pragma once

#include "sdk/core/logging/log_level.h"

namespace bfn {

// The level pinned for the whole run by the launch argument "bfnloglevel",
// read once when made; fixed afterwards.
class LogLevelOverrider {
public:
    static constexpr const char* ArgumentName = "bfnloglevel";

    LogLevelOverrider();

    bool IsEnabled() const { return isEnabled; }
    LogLevel LogLevelOverride() const { return logLevelOverride; }

private:
    bool isEnabled = false;
    LogLevel logLevelOverride = LogLevel::Error;
};

}  // namespace bfn
