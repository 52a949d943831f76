#pragma once

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// Starts the monthly leaderboard of `day`'s month: its first day at 00:00
// local time, and no stars yet for the player or any bot.
struct ResetMonthlyLeaderboardsCmd {
    static void Execute(const LeaderboardsSimulationContext& context, const engine::DateTime& day);

    // The first day of `day`'s month at 00:00, local time.
    static engine::DateTime FirstDayOfMonth(const engine::DateTime& day);
};

}  // namespace lexiburst
