#pragma once

#include <functional>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Brings the simulated leaderboards up to date on the "LeaderboardThread",
// one run at a time. The work belongs to the leaderboards module, which
// installs it; until then there is nothing to simulate.
struct SimulateLeaderboardsUpdateCmd {
    static void Execute(bool forceRequireSave) {
        if (_implementation) _implementation(forceRequireSave);
    }

    static void SetImplementation(std::function<void(bool forceRequireSave)> implementation) {
        _implementation = std::move(implementation);
    }

private:
    static inline std::function<void(bool)> _implementation;
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { _implementation = nullptr; });
};

}  // namespace lexiburst
