/*
 * Adds one to the games played in the loaded statistics and marks them for saving; without
 * statistics it does nothing.
 */
#include "meta/progress/inc_games_played_cmd.h"

#include "meta/progress/player_stats_progression_service.h"

namespace lexiburst {

void IncGamesPlayedCmd::Execute() {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    if (!stats) return;
    ++stats->gamesPlayed;
    PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);
}

}  // namespace lexiburst
