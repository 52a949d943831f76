#pragma once

#include <functional>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Whether this device runs in debug mode. The answer needs the SDK host (its
// app information) and the packaged debug list: the host bridge installs the
// source once it can answer; until then (and after a program reset) the
// answer is false, as for a host that is not built yet.
struct IsDebugModeEnabledQry {
    using Source = std::function<bool()>;

    static bool Execute() { return _source ? _source() : false; }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
