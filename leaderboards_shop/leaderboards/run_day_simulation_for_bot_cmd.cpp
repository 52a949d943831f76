/*
 * Plays a bot's whole day in one step, at one of two depths. The detailed way feeds the planned
 * totals to the session simulation and then uses up the plan; the bulk way draws new totals and
 * keeps nothing of them in the stats but higher word records. Both end in the same upgrade step,
 * which reads the plan from the bot's activity.
 */
#include "leaderboards_shop/leaderboards/run_day_simulation_for_bot_cmd.h"

#include <algorithm>

#include "leaderboards_shop/leaderboards/run_session_simulation_for_bot_cmd.h"
#include "leaderboards_shop/leaderboards/schedule_leaderboards_day_simulation_cmd.h"

namespace lexiburst {

void RunDaySimulationForBotCmd::DetailedDay(const LeaderboardsSimulationContext& context,
                                            LeaderboardBotProgressionDataModel& bot) {
    if (!bot.activity) return;
    const auto& plan = bot.activity->dailyPlan;
    RunSessionSimulationForBotCmd::Execute(context, bot, BotActivitySessionDataModel{plan.attempts, plan.wins, plan.stars},
                                           true);
    // Must come before the reset below, which lets go of the plan the upgrades are read from.
    ApplyDailyUpgrades(bot);
    bot.activity.reset();
}

void RunDaySimulationForBotCmd::BulkDay(const LeaderboardsSimulationContext& context,
                                        LeaderboardBotProgressionDataModel& bot) {
    ScheduleLeaderboardsDaySimulationCmd::CreateDailyTotals(bot, context.config.botsConfig.sampling.dailyDispersion,
                                                            context.config, context.random);
    // A bot with no level left has just lost its activity in the call above.
    if (!bot.activity) return;
    auto& plan = bot.activity->dailyPlan;
    plan.upgrades = ScheduleLeaderboardsDaySimulationCmd::CalculateUpgrades(bot, plan, context.random);
    ApplyDailyUpgrades(bot);
}

void RunDaySimulationForBotCmd::ApplyDailyUpgrades(LeaderboardBotProgressionDataModel& bot) {
    if (!bot.activity) return;
    const auto& upgrades = bot.activity->dailyPlan.upgrades;
    auto& stats = bot.stats;
    if (upgrades.longestWordLength > stats.longestWordLength) {
        stats.longestWordLength = upgrades.longestWordLength;
        if (!upgrades.longestWord.empty()) stats.longestWord = upgrades.longestWord;
    }
    stats.highestCombo = std::max(stats.highestCombo, upgrades.highestCombo);
    stats.highestScoreWord = std::max(stats.highestScoreWord, upgrades.highestScoreWord);
}

}  // namespace lexiburst
