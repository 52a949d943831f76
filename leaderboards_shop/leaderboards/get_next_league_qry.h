#pragma once

#include <string>

#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

struct GetNextLeagueQry {
    // The player's tier after the outcome: one up for a promotion, one down
    // for a demotion, the same at either end, for a stay or for a tier not
    // configured. Empty while leagues are off or the player has no league.
    static std::string Execute(const LeaderboardProgressionDataModel& data, const LeaguesConfigDataModel& leagues,
                               LeagueOutcome outcome) {
        if (!leagues.enabled || !data.league) return {};
        const std::string& current = data.league->leagueTierID;
        if (outcome != LeagueOutcome::Promotion && outcome != LeagueOutcome::Demotion) return current;
        const auto tier = FindLeagueTierIndex(leagues, current);
        if (!tier) return current;
        if (outcome == LeagueOutcome::Promotion)
            return *tier + 1 < leagues.tiers.size() ? leagues.tiers[*tier + 1].leagueID : current;
        return *tier > 0 ? leagues.tiers[*tier - 1].leagueID : current;
    }
    static std::string Execute(const LeaderboardsSimulationContext& context, LeagueOutcome outcome) {
        return Execute(context.data, context.Leagues(), outcome);
    }
};

}  // namespace lexiburst
