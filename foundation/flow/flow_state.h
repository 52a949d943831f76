#pragma once

#include <string>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Which popup-flow step owns the screen, so that other features can hold
// back meanwhile.
struct FlowState {
    // The running step's id; empty while none runs.
    static inline std::string ActiveFlow;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { ActiveFlow.clear(); });
};

}  // namespace lexiburst
