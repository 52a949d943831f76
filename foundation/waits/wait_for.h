#pragma once

#include <map>

#include "engine/core/reset_registry.h"
#include "engine/scene/routine.h"
#include "engine/tasks/task.h"

namespace lexiburst {

// A routine wait that lasts a number of checks: it keeps waiting while
// `framesRemaining` is above 0, counting one down at each check.
class WaitForFrames : public engine::CustomYieldInstruction {
public:
    explicit WaitForFrames(int frameCount) : framesRemaining(frameCount) {}

    bool keepWaiting() override;

    int framesRemaining;
};

// Shared waits for timed routines, so that a routine that waits the same time
// over and over does not make a wait each time. Main thread only.
struct WaitFor {
    // Orders every float, with all NaNs equal and above the numbers, so that
    // no duration can break the maps; 0 and -0 are one key.
    struct ExactLess {
        bool operator()(float a, float b) const;
    };

    // One wait per duration, made on first use and kept for the whole run.
    static inline std::map<float, engine::WaitForSeconds, ExactLess> CachedSeconds;
    static inline std::map<float, engine::WaitForSecondsRealtime, ExactLess> CachedSecondsRealtime;

    // Scaled game time.
    static const engine::WaitForSeconds& Seconds(float time);
    // Unscaled real time.
    static const engine::WaitForSecondsRealtime& SecondsRealtime(float time);

    // A routine to await from another routine: it waits `frameCount` frames,
    // or ends at once for a count of 0 or less.
    static engine::Routine Frames(int frameCount);

    // A task that yields to the main thread's scheduler `frameCount` times,
    // about a frame each, then completes.
    static engine::Task<> AsyncFrames(int frameCount);

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        CachedSeconds.clear();
        CachedSecondsRealtime.clear();
    });
};

}  // namespace lexiburst
