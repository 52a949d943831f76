#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// Calls on a component after a delay. The call is dropped when the
// component is destroyed or deactivated first, as its routines stop.
struct CoroutineUtils {
    // A count of 0 frames or less calls at once.
    static engine::RoutineHandle DelayedInvoke(engine::Behaviour& component, int frames, std::function<void()> callback);
    // Seconds of game time: the delay stands still while the time scale is 0.
    static engine::RoutineHandle DelayedInvoke(engine::Behaviour& component, double seconds, std::function<void()> callback);
};

}  // namespace lexiburst
