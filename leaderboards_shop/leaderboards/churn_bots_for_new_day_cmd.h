#pragma once

#include <string>
#include <vector>

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// At a new day, bots whose time is up stop playing and are replaced by new
// ones the same day; the others are re-checked against the top level.
struct ChurnBotsForNewDayCmd {
    static void Execute(const LeaderboardsSimulationContext& context, const engine::DateTime& day);
};

// Swaps each listed bot for a newly made one (added last, under its own
// guid). The player's league loses the old bot and gains none here: a
// league is topped up at the next day.
struct ReplaceBotsCmd {
    static void Execute(const LeaderboardsSimulationContext& context, const std::vector<std::string>& guids);
};

// Every bot forgets its plan for the day.
struct ClearPendingBotSessionsCmd {
    static void Execute(const LeaderboardsSimulationContext& context);
};

}  // namespace lexiburst
