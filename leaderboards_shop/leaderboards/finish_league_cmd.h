#pragma once

#include <vector>

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// Ends the player's league: ranks the player among its bots (a tie goes to
// the player), marks who is promoted, kept or demoted, and moves the
// player's tier. Does nothing without a league.
struct FinishLeagueCmd {
    // Where everyone finished, for those who show or check it.
    struct Ranking {
        // 0 when there was no league.
        int playerPosition = 0;
        struct Entry {
            LeaderboardBotProgressionDataModel* bot;
            int rank;
        };
        // The league's bots still in the save, best first.
        std::vector<Entry> bots;
    };

    static Ranking Execute(const LeaderboardsSimulationContext& context);

    // A promotion from the top tier or a demotion from the bottom one
    // changes nothing: the player, and the bots with the player's outcome,
    // stay.
    static void ValidateLeagueRankChange(const LeaderboardsSimulationContext& context,
                                         const std::vector<LeaderboardBotProgressionDataModel*>& leagueBots);

    static LeagueOutcome OutcomeOfRank(const LeaguesConfigDataModel& leagues, int rank);
};

// Moves the player up a tier at a new day once the league's stars reach the
// tier's `autoPromotionStars` (never from the top tier), and starts the
// next league at once or marks it to be created. Whether it did.
struct SimulatePlayerLeagueAutoPromotionCmd {
    static bool Execute(const LeaderboardsSimulationContext& context, const engine::DateTime& day, bool createLeague);
};

// Gives the player a league record in the first tier and a first league,
// when leagues are on.
struct InitialiseLeaguesCmd {
    static void Execute(const LeaderboardsSimulationContext& context);
};

}  // namespace lexiburst
