#pragma once

#include <map>
#include <vector>

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// Plans one day of every active bot: whether it plays, the day's totals,
// and how they spread over its session hours. Bots are visited in the map's
// insertion order, so the same generator state plans the same day.
struct ScheduleLeaderboardsDaySimulationCmd {
    // The hour draws of one day: enough for any authored hour spread, and
    // never endless when the spread is narrow.
    static constexpr int MaxSessionHourDraws = 96;
    // At most this many distinct session hours in a day.
    static constexpr int MaxSessionHours = 23;
    // How far one session's share of the attempts may stray from an even split.
    static constexpr float SessionSliceNoise = 0.3f;

    static void Execute(const LeaderboardsSimulationContext& context, const engine::DateTime& day);

    // The day's attempts, wins, stars and word-statistic gains. A bot with
    // no level left to climb loses its activity and is maxed instead; a day
    // that would climb past the top is cut to the levels left.
    static void CreateDailyTotals(LeaderboardBotProgressionDataModel& bot,
                                  const BotDailyDispersionConfigDataModel& dailyDispersion,
                                  const LeaderboardsConfigDataModel& config, IRandomGenerator& random);
    // The session hours, the upgrades and the sessions of the day's plan.
    static void CreateBotActivitySessions(LeaderboardBotProgressionDataModel& bot,
                                          const BotDailyDispersionConfigDataModel& dailyDispersion,
                                          IRandomGenerator& random);

    // Distinct hours in the order first drawn: at most min(sessions, 23) of
    // them, from at most 96 draws.
    static std::vector<int> CalculateUniqueSessionHours(const AlphaBetaMinMaxRatioDataModel& startHourOfDay,
                                                        int sessions, IRandomGenerator& random);
    // What the day's gains would raise above the bot's records.
    static BotActivityUpgradesDataModel CalculateUpgrades(const LeaderboardBotProgressionDataModel& bot,
                                                          const BotActivityDailyPlanDataModel& plan,
                                                          IRandomGenerator& random);
    // The plan's totals spread over its hours; the last hour takes whatever
    // is left, so the sessions always add up to the plan.
    static std::map<int, BotActivitySessionDataModel> CalculateSessions(const BotActivityDailyPlanDataModel& plan,
                                                                        IRandomGenerator& random);
};

}  // namespace lexiburst
