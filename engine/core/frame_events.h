#pragma once

#include "engine/core/event.h"

namespace engine {

// Frame hooks for plain objects that are not behaviours.
struct FrameEvents {
    static inline Event<> OnFixedStep;    // after each fixed step's FixedUpdate calls
    static inline Event<> OnUpdate;       // after every behaviour's Update
    static inline Event<> OnAfterUpdate;  // after every behaviour's LateUpdate
    static inline Event<> OnEndOfFrame;   // after end-of-frame waits, before destroyed objects are freed
};

}  // namespace engine
