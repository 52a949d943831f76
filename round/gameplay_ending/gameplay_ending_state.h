#pragma once

#include "engine/core/reset_registry.h"

namespace lexiburst {

// How far the current round is from its end.
struct GameplayEndingState {
    // Set once the end of the current round has been triggered; cleared when
    // gameplay is reset for the next round.
    static inline bool GameEndTriggered = false;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { GameEndTriggered = false; });
};

}  // namespace lexiburst
