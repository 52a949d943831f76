#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct ProfileEvents {
    // The player's name or avatar has changed.
    static inline engine::Event<> PlayerProfileChanged;

private:
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { PlayerProfileChanged.Clear(); });
};

}  // namespace lexiburst
