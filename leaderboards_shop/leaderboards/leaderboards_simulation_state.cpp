/*
 * Keeps the live generator, clock and write queue consistent around a simulation run. Writes enter
 * through WhenIdle, which runs or queues them, and RunIdleActions drains the queue until a run is
 * on again. CancelAndJoin marks a run discarded, joins its thread and clears the flag that holds
 * writes back.
 */
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/start_up/app_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

engine::DateTime LeaderboardsSimulationState::SimulationTime() {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    const int hours = data ? data->simulationHoursAdditive : 0;
    // The hours become a double before the multiplication, so a large count can't overflow int:
    // 600000 hours make 2160000000 seconds.
    return engine::DateTime::Now().AddSeconds(static_cast<double>(hours) * 3600.0);
}

LeaderboardsSimulationContext LeaderboardsSimulationState::MainThreadContext(LeaderboardProgressionDataModel& data,
                                                                             const LeaderboardsConfigDataModel& config) {
    const auto& chapters = ChapterProgressionService::ProgressionData();
    return {data, config, SimulationRandom(), SimulationTime(), chapters ? chapters->totalLevelProgress : 0, nullptr};
}

TrackedRandom& LeaderboardsSimulationState::SimulationRandom() {
    if (_random) return *_random;
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    // A state never written still holds its defaults.
    if (data && data->randomState != TrackedRandomState{}) {
        try {
            _random.emplace(TrackedRandom::Load(data->randomState));
            return *_random;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("The saved leaderboard random state is unusable: ") + e.what());
        }
    }
    // Reached with no saved state or after a failed load, so unusable saved data costs the old
    // sequence but still yields a generator.
    _random.emplace(AppState::Seed);
    return *_random;
}

void LeaderboardsSimulationState::InitialiseSimulationRandom() { _random.emplace(AppState::Seed); }

void LeaderboardsSimulationState::WhenIdle(std::function<void()> action) {
    if (!action) return;
    // A write made by a write runs as part of it; any other goes behind the
    // writes still waiting, so that they land in the order asked.
    if (!Simulating.load() && (_idleActions.empty() || _runningIdleAction)) {
        action();
        return;
    }
    // During a run, or inside a queued write that has just started one, the call below returns
    // without running anything and the action waits.
    _idleActions.push_back(std::move(action));
    RunIdleActions();
}

void LeaderboardsSimulationState::RunIdleActions() {
    if (_runningIdleAction) return;
    while (!Simulating.load() && !_idleActions.empty()) {
        // Taken off the queue before it runs, so an action that throws is not run again and the
        // ones behind it stay queued.
        auto action = std::move(_idleActions.front());
        _idleActions.pop_front();
        _runningIdleAction = true;
        try {
            action();
        } catch (...) {
            _runningIdleAction = false;
            throw;
        }
        _runningIdleAction = false;
    }
}

void LeaderboardsSimulationState::CancelAndJoin() {
    if (RunDiscarded) RunDiscarded->store(true);
    if (SimulationThread) {
        if (SimulationThread->joinable()) {
            SimulationThread->request_stop();
            SimulationThread->join();
        }
        SimulationThread.reset();
    }
    // Pending stars are dropped only if a run was on; the live model already has them, and the
    // discarded copy won't need them.
    if (Simulating.exchange(false)) PendingPlayerStars = 0;
}

void LeaderboardsSimulationState::HookQuit() {
    if (_quit) return;
    _quit = engine::Application::quitting.Add([] { CancelAndJoin(); });
}

}  // namespace lexiburst
