#include "leaderboards_shop/leaderboards/add_player_leaderboard_stars_cmd.h"

#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"

namespace lexiburst {

void AddPlayerLeaderboardStarsCmd::Execute(int stars) {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    if (!data) return;
    // The live model shows them at once; a run's copy, which replaces it,
    // is given them when it does.
    if (data->league) data->league->starsEarned += stars;
    data->monthlyLeaderboardStarsEarned += stars;
    if (LeaderboardsSimulationState::Simulating.load()) LeaderboardsSimulationState::PendingPlayerStars += stars;
    LeaderboardsProgressionService::ProgressionService().MarkSaveDirty(true);
}

}  // namespace lexiburst
