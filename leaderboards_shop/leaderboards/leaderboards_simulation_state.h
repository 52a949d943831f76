#pragma once

#include <atomic>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Whether the leaderboard simulation thread is running. Set by that thread's
// owner and read on the main thread (the leaderboard save waits while it is
// set), hence atomic.
struct LeaderboardsSimulationState {
    static inline std::atomic<bool> Simulating{false};

private:
    static inline const bool _reset = engine::ResetRegistry::Register([] { Simulating.store(false); });
};

}  // namespace lexiburst
