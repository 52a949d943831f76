#pragma once

#include "sdk/core/logging/log_handler.h"

namespace bfn {

template <typename T = void>
class ILogger;

// A logger: one handler per level, none while that level is off. Ask for
// the handler at each call, never keep it, since the level can change
// during the run.
template <>
class ILogger<void> {
public:
    virtual ~ILogger() = default;
    virtual const ILogHandler* Error() const = 0;
    virtual const ILogHandler* Warning() const = 0;
    virtual const ILogHandler* Info() const = 0;
    virtual const ILogHandler* Verbose() const = 0;
};

// A logger bound to the type T, whose simple name is in its prefix.
template <typename T>
class ILogger : public ILogger<void> {};

}  // namespace bfn
