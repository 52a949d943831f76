/*
 * Books one session onto a bot's record. Totals and month stars go up first, then league stars,
 * which can carry the bot into the next tier, and last the level, which can max it out. A bot
 * already maxed takes nothing in, so its numbers stand still here.
 */
#include "leaderboards_shop/leaderboards/run_session_simulation_for_bot_cmd.h"

#include <algorithm>

#include "engine/text/invariant_text.h"
#include "leaderboards_shop/leaderboards/calculate_leaderboard_bot_unique_words_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_maxed_rules.h"

namespace lexiburst {

void RunSessionSimulationForBotCmd::Execute(const LeaderboardsSimulationContext& context,
                                            LeaderboardBotProgressionDataModel& bot,
                                            const BotActivitySessionDataModel& session, bool applyLeagueStars) {
    if (bot.maxed) return;
    auto& stats = bot.stats;
    stats.totalAttempts += session.attempts;
    stats.totalWins += session.wins;
    stats.allTimeStars += session.stars;
    bot.monthlyLeaderboard.leaderboardStars += session.stars;

    if (applyLeagueStars && bot.league) ApplyLeagueStars(context, bot, session.stars);

    stats.level += session.wins;
    if (LeaderboardBotMaxedRules::MaxedAfterSession(stats.level, context.MaxLevel())) bot.maxed = true;
    // Read after the attempts went up; the larger value is kept, so the count never falls.
    stats.uniqueWords = std::max(stats.uniqueWords, CalculateLeaderboardBotUniqueWordsQry::CalculateUniqueWords(
                                                        context.config.botsConfig.uniqueWordsPerAttempt,
                                                        stats.totalAttempts));
}

void RunSessionSimulationForBotCmd::ApplyLeagueStars(const LeaderboardsSimulationContext& context,
                                                     LeaderboardBotProgressionDataModel& bot, int stars) {
    const auto& playerLeague = context.data.league;
    if (!playerLeague) {
        bot.league.reset();
        return;
    }
    if (!bot.league || !engine::EqualsIgnoreCase(bot.league->leagueID, playerLeague->leagueTierID)) return;

    bot.league->leagueStars += stars;
    const auto& tiers = context.Leagues().tiers;
    const auto tier = FindLeagueTierIndex(context.Leagues(), bot.league->leagueID);
    // In the top tier, or in a tier the config lacks, the stars stay but no promotion follows.
    if (!tier || *tier + 1 >= tiers.size()) return;
    // Reaching the mark is enough. With a mark of 50, 48 stars plus 5 make 53: the bot moves up
    // and starts at 0, without the 3 extra.
    if (tiers[*tier].autoPromotionStars > bot.league->leagueStars) return;

    bot.league->leagueID = tiers[*tier + 1].leagueID;
    bot.league->leagueStars = 0;
    bot.league->pendingLeagueOutcome = LeagueOutcome::None;
    playerLeague->botsInLeague.Remove(bot.guid);
}

}  // namespace lexiburst
