/*
 * Retires bots at a day change, fills their places with new ones and clears daily plans. Execute
 * first decides for every active bot and notes the guids of those that leave; ReplaceBotsCmd then
 * changes the map, drawing from the context's random source and clock.
 */
#include "leaderboards_shop/leaderboards/churn_bots_for_new_day_cmd.h"

#include <cmath>

#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_maxed_rules.h"

namespace lexiburst {

void ChurnBotsForNewDayCmd::Execute(const LeaderboardsSimulationContext& context, const engine::DateTime& day) {
    std::vector<std::string> churned;
    for (auto& [guid, bot] : context.data.bots) {
        if (!bot || !bot->IsActive()) continue;
        const auto since = day - bot->churnStartDayTimestamp.DateTime();
        const double days = static_cast<double>(since.count()) / static_cast<double>(engine::DateTime::TicksPerDay);
        // Only whole days count: a bot started at noon is 2.5 days old at the third midnight
        // after, which floors to 2 and meets a limit of 2.
        if (std::floor(days) >= bot->attributes.daysUntilChurn) {
            bot->activity.reset();
            bot->churned = true;
            churned.push_back(guid);
        } else if (!LeaderboardBotMaxedRules::MaxedAtChurn(bot->stats.level, context.MaxLevel())) {
            bot->churned = false;
            bot->maxed = false;
        } else {
            bot->activity.reset();
            bot->maxed = true;
        }
    }
    // Done after the loop, because erasing and adding bots while walking the map could invalidate
    // the iteration.
    ReplaceBotsCmd::Execute(context, churned);
}

void ReplaceBotsCmd::Execute(const LeaderboardsSimulationContext& context, const std::vector<std::string>& guids) {
    auto& data = context.data;
    for (const auto& guid : guids) {
        data.bots.erase(guid);
        if (data.league) data.league->botsInLeague.Remove(guid);
        auto bot = CreateLeaderboardBotQry::Execute(context.config.botsConfig, context.random, context.simulationTime);
        const std::string key = bot->guid;
        data.bots[key] = std::move(bot);
    }
}

void ClearPendingBotSessionsCmd::Execute(const LeaderboardsSimulationContext& context) {
    for (auto& [guid, bot] : context.data.bots)
        if (bot) bot->activity.reset();
}

}  // namespace lexiburst
