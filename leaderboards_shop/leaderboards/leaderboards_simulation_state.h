#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/reset_registry.h"
#include "engine/text/date_time.h"
#include "foundation/random/tracked_random.h"

namespace lexiburst {

// Where the leaderboard simulation stands. Simulating and SimulationDirty
// are read on the main thread while the simulation thread sets them, hence
// atomic; the generator and the thread belong to one run at a time.
struct LeaderboardsSimulationState {
    // A run is in progress (the leaderboards save waits while it is set).
    static inline std::atomic<bool> Simulating{false};
    // The last run changed data.
    static inline std::atomic<bool> SimulationDirty{false};
    // The running simulation thread, or none.
    static inline std::unique_ptr<std::jthread> SimulationThread;

    // The local clock plus the saved `simulationHoursAdditive` hours, added
    // as plain civil time. Every date of the simulation comes from here.
    static engine::DateTime SimulationTime();

    // Every draw of the simulation comes from here, so that a saved state
    // resumes the same sequence. Made on first use from the saved
    // `randomState`, else seeded with the app's seed.
    static TrackedRandom& SimulationRandom();
    // A fresh generator seeded with the app's seed.
    static void InitialiseSimulationRandom();

private:
    static inline std::optional<TrackedRandom> _random;
    static inline const bool _reset = engine::ResetRegistry::Register([] {
        if (SimulationThread && SimulationThread->joinable()) {
            SimulationThread->request_stop();
            SimulationThread->join();
        }
        SimulationThread.reset();
        Simulating.store(false);
        SimulationDirty.store(false);
        _random.reset();
    });
};

}  // namespace lexiburst
