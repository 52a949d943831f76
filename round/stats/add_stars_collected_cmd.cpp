/*
 * Adds earned stars to the player's running total and then passes the same number on to the
 * leaderboards.
 */
#include "round/stats/add_stars_collected_cmd.h"

#include "leaderboards_shop/leaderboards/add_player_leaderboard_stars_cmd.h"
#include "leaderboards_shop/leaderboards/is_leaderboards_unlocked_qry.h"
#include "meta/progress/player_stats_progression_service.h"

namespace lexiburst {

void AddStarsCollectedCmd::Execute(int stars) {
    if (const auto& stats = PlayerStatsProgressionService::ProgressionData()) stats->totalStarsCollected += stars;
    PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);

    // The total is already credited at this point, so locked leaderboards hold back only their own
    // share.
    if (!IsLeaderboardsUnlockedQry::Execute()) return;
    AddPlayerLeaderboardStarsCmd::Execute(stars);
}

}  // namespace lexiburst
