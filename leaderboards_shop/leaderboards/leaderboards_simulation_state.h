#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/reset_registry.h"
#include "engine/core/subscription.h"
#include "engine/text/date_time.h"
#include "foundation/random/tracked_random.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// Where the leaderboard simulation stands. A run works on its own copy of
// the saved model, config and generator on the simulation thread; the main
// thread keeps the live ones and takes the run's copy back when it ends.
// Simulating and SimulationDirty are atomic because the save service and
// tests read them while a run is on; everything else here is main thread.
struct LeaderboardsSimulationState {
    // A run is in progress: from its start on the main thread until its end
    // step there (the leaderboards save waits while it is set).
    static inline std::atomic<bool> Simulating{false};
    // The last run changed data (set on the main thread, with the swap).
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
    // What a main-thread step outside a run works with: the live generator
    // and clock, the player's level progress, and each effect at once.
    static LeaderboardsSimulationContext MainThreadContext(LeaderboardProgressionDataModel& data,
                                                           const LeaderboardsConfigDataModel& config);
    // A fresh generator seeded with the app's seed.
    static void InitialiseSimulationRandom();
    // Where a finished run leaves the generator.
    static void SetSimulationRandom(const TrackedRandom& random) { _random.emplace(random); }

    // Every main-thread write to the saved leaderboards (a new config, set-up,
    // unlocking, debug changes) goes through here: at once while no run is
    // on, else right after the run's copy has been taken back, in the order
    // asked. Nothing is dropped, and nothing lands on a model about to be
    // replaced.
    static void WhenIdle(std::function<void()> action);
    // Runs the waiting writes until none is left or one starts a new run.
    static void RunIdleActions();
    static std::size_t IdleActionsWaiting() { return _idleActions.size(); }

    // Stars the player collected while a run was on: the live model has them
    // already, and the run's copy gets them when it is taken back.
    static inline int PendingPlayerStars = 0;

    // Stops a run for good (quitting): asks the thread to stop, joins it and
    // marks the run so that its copy is never taken back; the save keeps the
    // last whole run. Writes still waiting stay queued.
    static void CancelAndJoin();
    // Set by CancelAndJoin; the run's end step checks it.
    static inline std::shared_ptr<std::atomic<bool>> RunDiscarded;

    // Hooks CancelAndJoin to the application quitting, once.
    static void HookQuit();

private:
    static inline std::optional<TrackedRandom> _random;
    static inline std::deque<std::function<void()>> _idleActions;
    static inline bool _runningIdleAction = false;
    static inline engine::Subscription _quit;
    static inline const bool _reset = engine::ResetRegistry::Register([] {
        CancelAndJoin();
        Simulating.store(false);
        SimulationDirty.store(false);
        RunDiscarded.reset();
        PendingPlayerStars = 0;
        _idleActions.clear();
        _runningIdleAction = false;
        _quit.Reset();
        _random.reset();
    });
};

}  // namespace lexiburst
