/*
 * Ends and restarts the monthly leaderboard. The check compares the stored month with the day at
 * hand, and the reset moves the stored timestamp into that day's month, so the check stays false
 * until the month changes again. A new-day transition asks the check first and resets when it says
 * so.
 */
#include "leaderboards_shop/leaderboards/reset_monthly_leaderboards_cmd.h"

#include <string>

#include "engine/core/log.h"
#include "leaderboards_shop/leaderboards/is_monthly_leaderboard_finished_qry.h"
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"

namespace lexiburst {

bool IsMonthlyLeaderboardFinishedQry::Execute(const LeaderboardProgressionDataModel& data,
                                              const engine::DateTime& day) {
    const engine::DateTime month = data.monthlyLeaderboardTimestamp.DateTime();
    engine::Log::Info("[Leaderboard] Monthly Leaderboard Timestamp: " + SimulateLeaderboardsUpdateCmd::LogText(month));
    // Both parts count: May 2023 against May 2024 differs by year alone. An earlier month than the
    // stored one counts as finished too.
    return day.Year() != month.Year() || day.Month() != month.Month();
}

engine::DateTime ResetMonthlyLeaderboardsCmd::FirstDayOfMonth(const engine::DateTime& day) {
    return engine::DateTime(day.Year(), day.Month(), 1, 0, 0, 0, 0, engine::DateTimeKind::Local);
}

void ResetMonthlyLeaderboardsCmd::Execute(const LeaderboardsSimulationContext& context, const engine::DateTime& day) {
    const engine::DateTime first = FirstDayOfMonth(day);
    // The short date: the day alone.
    engine::Log::Info("[Leaderboard] Resetting monthly leaderboards. First day of month: " +
                      SimulateLeaderboardsUpdateCmd::LogText(first).substr(0, 10));
    auto& data = context.data;
    data.monthlyLeaderboardTimestamp.SetDateTime(first);
    data.monthlyLeaderboardStarsEarned = 0;
    for (auto& [guid, bot] : data.bots)
        if (bot) bot->monthlyLeaderboard = LeaderboardBotMonthlyLeaderboardDataModel{};
}

}  // namespace lexiburst
