#include "round/stats/add_stars_collected_cmd.h"

#include "leaderboards_shop/leaderboards/is_leaderboards_unlocked_qry.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "meta/progress/player_stats_progression_service.h"

namespace lexiburst {

void AddStarsCollectedCmd::Execute(int stars) {
    if (const auto& stats = PlayerStatsProgressionService::ProgressionData()) stats->totalStarsCollected += stars;
    PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);

    if (!IsLeaderboardsUnlockedQry::Execute()) return;
    LeaderboardsProgressionService::ProgressionService().MarkSaveDirty(true);
    const auto& leaderboards = LeaderboardsProgressionService::ProgressionData();
    if (!leaderboards) return;
    if (leaderboards->league) leaderboards->league->starsEarned += stars;
    leaderboards->monthlyLeaderboardStarsEarned += stars;
}

}  // namespace lexiburst
