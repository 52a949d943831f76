#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "foundation/start_up/app_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"

namespace lexiburst {

engine::DateTime LeaderboardsSimulationState::SimulationTime() {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    const int hours = data ? data->simulationHoursAdditive : 0;
    return engine::DateTime::Now().AddSeconds(static_cast<double>(hours) * 3600.0);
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
    _random.emplace(AppState::Seed);
    return *_random;
}

void LeaderboardsSimulationState::InitialiseSimulationRandom() { _random.emplace(AppState::Seed); }

}  // namespace lexiburst
