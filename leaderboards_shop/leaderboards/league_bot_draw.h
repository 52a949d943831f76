#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "foundation/random/alpha_beta_ratio_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// How bots are chosen for the player's league.
struct LeagueBotDraw {
    using Bots = std::vector<LeaderboardBotProgressionDataModel*>;

    // A bot never in a league may join any; one that was must be of the tier
    // (ids ignoring case), and, for a given outcome, must have had that
    // outcome in its last league.
    static bool IsBotEligibleForLeagueTier(const LeaderboardBotProgressionDataModel& bot, std::string_view tierId,
                                           LeagueOutcome outcome);

    // The active bots the league may take (local ones only when the config
    // says so) that pass `accept`, in the bots' insertion order.
    template <typename Accept>
    static Bots Candidates(const LeaderboardsSimulationContext& context, Accept accept) {
        Bots candidates;
        const bool localOnly = context.Leagues().useLocalOnly;
        for (const auto& [guid, bot] : context.data.bots) {
            if (!bot || !bot->IsActive()) continue;
            if (localOnly && !bot->isLocal) continue;
            if (accept(*bot)) candidates.push_back(bot.get());
        }
        return candidates;
    }

    // Takes bots out of the score-ordered candidates into `picked` until it
    // holds `wanted`, the candidates run out or `maxDraws` draws are made.
    // Each draw lands where a sample of the tier's ratio falls in the list,
    // so the ratio sets how strong the league's bots are.
    static void Draw(Bots& candidates, const AlphaBetaRatioDataModel& ratio, std::size_t maxDraws, std::size_t wanted,
                     Bots& picked, IRandomGenerator& random);
};

}  // namespace lexiburst
