#pragma once

#include <functional>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Ends a saved timed reward boost that ran out while the app was away, or
// restarts its countdown.
// The work belongs to the rewards module, which installs it; until then there is
// nothing to recompute.
struct CalculateTimedRewardsBoostWhileAwayCmd {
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
