/*
 * Decides which bots may join a league tier and draws them without replacement from an ordered
 * list, a sampled ratio choosing the position.
 */
#include "leaderboards_shop/leaderboards/league_bot_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/text/invariant_text.h"

namespace lexiburst {

bool LeagueBotDraw::IsBotEligibleForLeagueTier(const LeaderboardBotProgressionDataModel& bot, std::string_view tierId,
                                               LeagueOutcome outcome) {
    if (!bot.league) return true;
    if (!engine::EqualsIgnoreCase(bot.league->leagueID, tierId)) return false;
    // Passing None accepts whatever outcome the bot has pending.
    return outcome == LeagueOutcome::None || outcome == bot.league->pendingLeagueOutcome;
}

void LeagueBotDraw::Draw(Bots& candidates, const AlphaBetaRatioDataModel& ratio, std::size_t maxDraws,
                         std::size_t wanted, Bots& picked, IRandomGenerator& random) {
    // Bots already in picked count towards wanted.
    for (std::size_t draw = 0; draw < maxDraws && picked.size() < wanted && !candidates.empty(); ++draw) {
        const double sample = ratio.Sample(&random);
        const double size = static_cast<double>(candidates.size());
        // With 10 candidates a sample of 0.55 gives floor(4.5) = 4, and 0.05 gives -1, raised to
        // 0; the upper bound keeps the index inside the list.
        const double at = std::clamp(std::floor(sample * size - 1.0), 0.0, size - 1.0);
        const auto index = static_cast<std::ptrdiff_t>(at);
        picked.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
}

}  // namespace lexiburst
