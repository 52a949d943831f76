#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Timing lines for start-up: how long after Init a labelled moment came, in
// seconds, steady-clock ticks (nanoseconds) and frames. Main thread only.
struct StartUpDebugger {
    // Starts a new stopwatch from zero and counts frames from now.
    static void Init();
    // "[STARTUP] {0} at {1} seconds, or {2} ticks. It took place over {3}
    // frames". Before Init the time is zero and frames count from frame 0.
    static void Log(const std::string& label);

    static std::int64_t ElapsedTicks();
    static int startFrame() { return _startFrame; }

private:
    static inline std::optional<std::chrono::steady_clock::time_point> _stopwatchStart;
    static inline int _startFrame = 0;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        _stopwatchStart.reset();
        _startFrame = 0;
    });
};

}  // namespace lexiburst
