#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct ChestEvents {
    // After a chest's claim is recorded and its coins granted.
    static inline engine::Event<> OnChestClaimed;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { OnChestClaimed.Clear(); });
};

}  // namespace lexiburst
