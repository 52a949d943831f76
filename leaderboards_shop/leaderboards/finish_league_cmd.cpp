/*
 * Ends leagues, moves the player between tiers and sets up the first league. Finishing ranks
 * everyone by stars, turns ranks into outcomes, moves the player's tier, and then lets validation
 * take back a change that led nowhere; analytics go last and so report the validated outcome.
 * Auto-promotion skips the ranking and goes by a star threshold alone. Auto-promotion and
 * initialisation can lead straight into `CreateLeagueCmd`, which reads `leagueTierID` from the
 * league record, so the record and its tier must be set before that call.
 */
#include "leaderboards_shop/leaderboards/finish_league_cmd.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "leaderboards_shop/leaderboards/create_league_cmd.h"
#include "leaderboards_shop/leaderboards/get_next_league_qry.h"
#include "leaderboards_shop/leaderboards/league_analytics.h"

namespace lexiburst {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// A missing bot or league record counts as 0 stars, so sorting and ranking need no null checks of
// their own.
int LeagueStarsOf(const LeaderboardBotProgressionDataModel* bot) {
    return bot && bot->league ? bot->league->leagueStars : 0;
}

}  // namespace

// With 29 bots, 5 promoted and 5 demoted, ranks 1 to 5 go up, 6 to 24 stay, and 25 onwards go
// down. The player makes a full league 30 strong, so the last six ranks are demoted. Promotion is
// tested first and wins where the two ranges overlap.
LeagueOutcome FinishLeagueCmd::OutcomeOfRank(const LeaguesConfigDataModel& leagues, int rank) {
    if (rank <= leagues.promotion) return LeagueOutcome::Promotion;
    // The configured size, even when the league holds fewer bots.
    if (rank > leagues.botAmount - leagues.demotion) return LeagueOutcome::Demotion;
    return LeagueOutcome::Stay;
}

FinishLeagueCmd::Ranking FinishLeagueCmd::Execute(const LeaderboardsSimulationContext& context) {
    Ranking ranking;
    const auto& league = context.data.league;
    if (!league) return ranking;
    const auto& leagues = context.Leagues();
    league->leagueCompletionPending = true;

    std::vector<LeaderboardBotProgressionDataModel*> ranked;
    // Guids no longer in the save are skipped before ranks are given out, so they leave no gaps.
    for (const auto& guid : league->botsInLeague) {
        const auto it = context.data.bots.find(guid);
        if (it != context.data.bots.end()) ranked.push_back(it->second.get());
    }
    // Stable, so bots with equal stars rank in the order they joined the league.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](auto* a, auto* b) { return LeagueStarsOf(a) > LeagueStarsOf(b); });

    const int playerStars = league->starsEarned;
    // Last place, which stands unless the loop finds a bot the player equals or beats. With bots
    // on 12, 8 and 8 stars and the player on 8, the player is 2nd and the bots are 1st, 3rd and
    // 4th.
    int position = static_cast<int>(ranked.size()) + 1;
    bool placed = false;
    int rank = 0;
    for (auto* bot : ranked) {
        ++rank;
        if (!placed && playerStars >= LeagueStarsOf(bot)) {
            // The player goes before every bot with as many stars.
            position = rank;
            ++rank;
            placed = true;
        }
        ranking.bots.push_back({bot, rank});
        if (!bot || !bot->league) {
            engine::Log::Error(std::string("either bot or bot.league is null??? bot is null: ") + BoolText(!bot) +
                               ", bot.league is null " + BoolText(!bot || !bot->league));
            continue;
        }
        bot->league->pendingLeagueOutcome = OutcomeOfRank(leagues, rank);
    }

    const LeagueOutcome outcome = OutcomeOfRank(leagues, position);
    if (outcome == LeagueOutcome::Promotion || outcome == LeagueOutcome::Demotion) {
        // Must be taken before the tier is overwritten below: validation compares the two to see
        // whether the player moved.
        league->previousLeagueTierID = league->leagueTierID;
        league->leagueChangePending = true;
        // With leagues switched off there is no next tier: the player keeps
        // the one they have rather than being left with none.
        const std::string next = GetNextLeagueQry::Execute(context, outcome);
        if (!next.empty()) league->leagueTierID = next;
    }
    league->pendingLeagueCompletionOutcome = outcome;
    // Needs the bots' outcomes, the player's outcome and the new tier, so it runs after all of
    // them are set.
    ValidateLeagueRankChange(context, ranked);

    context.data.leaguesFinished += 1;
    // `leagueTierID` may have moved by now, so the tier name sent is that of the tier the player
    // ends up in.
    LeagueAnalytics::LeagueEnded(context, playerStars, LeagueAnalytics::TierNameOf(leagues, league->leagueTierID),
                                 LeagueAnalytics::StatusOf(league->pendingLeagueCompletionOutcome), position,
                                 context.data.leaguesFinished);
    ranking.playerPosition = position;
    return ranking;
}

void FinishLeagueCmd::ValidateLeagueRankChange(const LeaderboardsSimulationContext& context,
                                               const std::vector<LeaderboardBotProgressionDataModel*>& leagueBots) {
    auto& league = *context.data.league;
    // Different ids mean a real move, and everything stands. When a player in the top tier is
    // promoted, the next tier is the current one, the ids match, and bots marked for promotion are
    // set to stay, while those marked for demotion keep that.
    if (!engine::EqualsIgnoreCase(league.previousLeagueTierID, league.leagueTierID)) return;
    for (auto* bot : leagueBots)
        if (bot && bot->league && bot->league->pendingLeagueOutcome == league.pendingLeagueCompletionOutcome)
            bot->league->pendingLeagueOutcome = LeagueOutcome::Stay;
    league.previousLeagueTierID.clear();
    league.pendingLeagueCompletionOutcome = LeagueOutcome::Stay;
    league.leagueChangePending = false;
}

bool SimulatePlayerLeagueAutoPromotionCmd::Execute(const LeaderboardsSimulationContext& context,
                                                   const engine::DateTime& day, bool createLeague) {
    const auto& leagues = context.Leagues();
    const auto& league = context.data.league;
    if (!leagues.enabled || !league) return false;
    const auto tier = FindLeagueTierIndex(leagues, league->leagueTierID);
    // Covers an unknown tier and the top one, so the index `*tier + 1` below is in range.
    if (!tier || *tier + 1 >= leagues.tiers.size()) return false;
    const auto& current = leagues.tiers[*tier];
    if (league->starsEarned < current.autoPromotionStars) return false;

    // Sent before the record changes, while the stars and tier are still those of the league being
    // left. The position is given as 1 without any ranking, and `leaguesFinished` is not raised.
    LeagueAnalytics::LeagueEnded(context, league->starsEarned, engine::ToLowerInvariant(current.name),
                                 LeagueAnalytics::AutoPromotionStatus, 1, context.data.leaguesFinished);
    league->previousLeagueTierID = league->leagueTierID;
    league->leagueAutoPromotionPending = true;
    league->leagueChangePending = true;
    league->leagueTierID = leagues.tiers[*tier + 1].leagueID;
    // Matters when creation is put off: the old stars would otherwise stay on the record until
    // `CreateLeagueCmd` clears them.
    league->starsEarned = 0;
    if (createLeague)
        CreateLeagueCmd::Execute(context, day, LeagueOutcome::Promotion);
    else
        league->leagueCreationPending = true;
    return true;
}

void InitialiseLeaguesCmd::Execute(const LeaderboardsSimulationContext& context) {
    const auto& leagues = context.Leagues();
    if (!leagues.enabled) return;
    if (leagues.tiers.empty()) {
        engine::Log::Error("[Leaderboard] Leagues are enabled but no league tiers are configured");
        return;
    }
    auto league = std::make_shared<LeagueProgressionDataModel>();
    league->leagueTierID = leagues.tiers.front().leagueID;
    // Stored before the call below, because `CreateLeagueCmd` returns at once when the data has no
    // league.
    context.data.league = std::move(league);
    CreateLeagueCmd::Execute(context, context.simulationTime, LeagueOutcome::None);
}

}  // namespace lexiburst
