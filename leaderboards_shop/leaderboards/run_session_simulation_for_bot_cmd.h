#pragma once

#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// One played session of a bot: its totals, its month, its league and its
// level move on by what the session holds.
struct RunSessionSimulationForBotCmd {
    static void Execute(const LeaderboardsSimulationContext& context, LeaderboardBotProgressionDataModel& bot,
                        const BotActivitySessionDataModel& session, bool applyLeagueStars);

    // The session's stars count in the league only when the bot's tier is
    // the player's. Enough of them move it up a tier and out of the
    // player's league, except from the top tier. A bot whose player has no
    // league any more loses its league record.
    static void ApplyLeagueStars(const LeaderboardsSimulationContext& context, LeaderboardBotProgressionDataModel& bot,
                                 int stars);
};

}  // namespace lexiburst
