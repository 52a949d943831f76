#pragma once

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// Starts the player's next league on `day` in the player's tier, drawing
// its bots from those eligible after `playerLeagueOutcome`. Does nothing
// while the player has no league record.
struct CreateLeagueCmd {
    static void Execute(const LeaderboardsSimulationContext& context, const engine::DateTime& day,
                        LeagueOutcome playerLeagueOutcome);
};

// Fills the places of bots that left the league (churned, promoted) with
// eligible bots from outside it, strongest first; they start at 0 stars.
struct RebuildLeagueForNewDayCmd {
    static void Execute(const LeaderboardsSimulationContext& context);
};

}  // namespace lexiburst
