#pragma once

#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// A whole day of a bot at once, for days the simulation does not walk hour
// by hour.
struct RunDaySimulationForBotCmd {
    // The planned day as one session (league stars included), then its
    // upgrades; the plan is used up. A bot without a plan does nothing.
    static void DetailedDay(const LeaderboardsSimulationContext& context, LeaderboardBotProgressionDataModel& bot);
    // A day long past: only its word records can still show, so fresh
    // totals are drawn for their gains and no session is played.
    static void BulkDay(const LeaderboardsSimulationContext& context, LeaderboardBotProgressionDataModel& bot);
    // The plan's upgrades raise the bot's word records, never lower them.
    static void ApplyDailyUpgrades(LeaderboardBotProgressionDataModel& bot);
};

}  // namespace lexiburst
