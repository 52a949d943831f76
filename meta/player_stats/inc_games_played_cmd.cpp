/*
 * Counts one more game in the player's statistics and requests a save; without an installed model
 * it does neither.
 */
#include "meta/player_stats/inc_games_played_cmd.h"

#include "meta/player_stats/player_stats_progression_service.h"

namespace lexiburst {

void IncGamesPlayedCmd::Execute() {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    if (!stats) return;
    ++stats->gamesPlayed;
    PlayerStatsProgressionService::MarkSaveDirty();
}

}  // namespace lexiburst
