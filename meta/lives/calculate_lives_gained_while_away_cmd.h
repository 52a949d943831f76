#pragma once

#include <functional>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Adds the lives that refilled while the app was away and restarts the refill
// timer unless lives are full.
// The work belongs to the lives module, which installs it; until then there is
// nothing to recompute.
struct CalculateLivesGainedWhileAwayCmd {
    static void Execute() {
        if (_implementation) _implementation();
    }

    static void SetImplementation(std::function<void()> implementation) {
        _implementation = std::move(implementation);
    }

private:
    static inline std::function<void()> _implementation;
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { _implementation = nullptr; });
};

}  // namespace lexiburst
