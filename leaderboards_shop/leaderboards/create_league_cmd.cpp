/*
 * Fills the player's league with bots, either a whole new league or the empty places of a running
 * one. Both paths gather eligible candidates, sort them by `botScore`, let `LeagueBotDraw::Draw`
 * pick using the context's generator, then put the picks through `JoinTier` and record their guids
 * in `botsInLeague`. A new league sorts weakest first, a refill strongest first.
 */
#include "leaderboards_shop/leaderboards/create_league_cmd.h"

#include <algorithm>
#include <memory>

#include "leaderboards_shop/leaderboards/league_analytics.h"
#include "leaderboards_shop/leaderboards/league_bot_draw.h"

namespace lexiburst {

namespace {

void JoinTier(LeaderboardBotProgressionDataModel& bot, const std::string& tierId) {
    // An existing record is reused, so what it holds beyond the three fields below is left as it
    // was.
    if (!bot.league) bot.league = std::make_shared<LeaderboardBotLeagueDataModel>();
    bot.league->leagueID = tierId;
    bot.league->leagueStars = 0;
    bot.league->pendingLeagueOutcome = LeagueOutcome::None;
}

// A league created during the day starts its bots with the sessions they
// have already played today.
int StarsPlayedBefore(const LeaderboardBotProgressionDataModel& bot, int hour) {
    if (!bot.activity || !bot.activity->activeThisDay) return 0;
    int stars = 0;
    // The current hour's session is left out: at hour 14, sessions at 9 (3 stars) and 14 (2 stars)
    // give 3.
    for (const auto& [sessionHour, session] : bot.activity->sessionPlans)
        if (sessionHour < hour) stars += session.stars;
    return stars;
}

std::size_t BotAmount(const LeaderboardsSimulationContext& context) {
    // Clamped before the cast, since a negative amount would turn into a huge unsigned one.
    return static_cast<std::size_t>(std::max(0, context.Leagues().botAmount));
}

}  // namespace

void CreateLeagueCmd::Execute(const LeaderboardsSimulationContext& context, const engine::DateTime& day,
                              LeagueOutcome playerLeagueOutcome) {
    const auto& league = context.data.league;
    if (!league) return;
    league->leagueStartTimeStamp.SetDateTime(day.Date());
    league->pendingLeagueCompletionOutcome = LeagueOutcome::None;
    league->starsEarned = 0;
    league->botsInLeague.Clear();

    const std::string tierId = league->leagueTierID;
    auto candidates = LeagueBotDraw::Candidates(context, [&](const LeaderboardBotProgressionDataModel& bot) {
        return LeagueBotDraw::IsBotEligibleForLeagueTier(bot, tierId, playerLeagueOutcome);
    });
    // Stable, so bots with equal scores keep the order they were gathered in and the draw sees the
    // same list for the same input.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](auto* a, auto* b) { return a->attributes.botScore < b->attributes.botScore; });

    const std::size_t botAmount = BotAmount(context);
    LeagueBotDraw::Bots picked;
    if (const auto* tier = FindLeagueTier(context.Leagues(), tierId)) {
        // The draw limit follows the larger need: 40 candidates for 30 places give max(80, 90) =
        // 90.
        const std::size_t maxDraws = std::max(2 * candidates.size(), 3 * botAmount);
        LeagueBotDraw::Draw(candidates, tier->ratio, maxDraws, botAmount, picked, context.random);
    }
    // Tops up from the front of the candidates when the draw fell short. For a tier that is not
    // configured nothing was drawn, so the whole league comes from here, lowest scores first.
    for (auto* bot : candidates) {
        if (picked.size() >= botAmount) break;
        picked.push_back(bot);
    }

    const int hour = day.Hour();
    for (auto* bot : picked) {
        // A bot from an earlier league starts this one afresh, like the player.
        JoinTier(*bot, tierId);
        // Must follow `JoinTier`, which makes sure the record exists and sets its stars to 0.
        bot->league->leagueStars += StarsPlayedBefore(*bot, hour);
        league->botsInLeague.Add(bot->guid);
    }

    // Raised before the event is sent, so the reported count includes this league.
    context.data.leaguesStarted += 1;
    LeagueAnalytics::LeagueStarted(context, LeagueAnalytics::TierNameOf(context.Leagues(), tierId),
                                   context.data.leaguesStarted);
}

void RebuildLeagueForNewDayCmd::Execute(const LeaderboardsSimulationContext& context) {
    const auto& league = context.data.league;
    const std::size_t botAmount = BotAmount(context);
    // Besides skipping a full league, this keeps the unsigned subtraction for `need` from wrapping
    // round.
    if (!league || league->botsInLeague.size() >= botAmount) return;

    const std::string tierId = league->leagueTierID;
    auto candidates = LeagueBotDraw::Candidates(context, [&](const LeaderboardBotProgressionDataModel& bot) {
        return !league->botsInLeague.Contains(bot.guid) &&
               LeagueBotDraw::IsBotEligibleForLeagueTier(bot, tierId, LeagueOutcome::None);
    });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](auto* a, auto* b) { return a->attributes.botScore > b->attributes.botScore; });

    const auto* tier = FindLeagueTier(context.Leagues(), tierId);
    // Unlike a new league, a refill has no fallback: without a configured tier the places stay
    // empty.
    if (!tier) return;
    // With 30 places and 27 bots, `need` is 3 and the draw limit 12.
    const std::size_t need = botAmount - league->botsInLeague.size();
    LeagueBotDraw::Bots picked;
    LeagueBotDraw::Draw(candidates, tier->ratio, 4 * need, need, picked, context.random);
    for (auto* bot : picked) {
        JoinTier(*bot, tierId);
        league->botsInLeague.Add(bot->guid);
    }
}

}  // namespace lexiburst
