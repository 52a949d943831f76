#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// The powerups' events. Main thread only.
struct PowerupsEvents {
    // A powerup finished its work on the board; the powerup's id.
    static inline engine::Event<const std::string&> PowerupCompleted;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { PowerupCompleted.Clear(); });
};

}  // namespace lexiburst
