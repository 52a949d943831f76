/*
 * Builds the leaderboard data of a save that has none, and runs that step when a config is set.
 * Creation waits until the simulation is idle, then makes the bots, schedules the first day and
 * gives the bots stars for the days already gone. Bots and stars draw from the same generator, so
 * changing the order or number of draws changes the results for a given seed.
 */
#include "leaderboards_shop/leaderboards/initialise_leaderboard_data_cmd.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_set_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/reset_monthly_leaderboards_cmd.h"
#include "leaderboards_shop/leaderboards/schedule_leaderboards_day_simulation_cmd.h"
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"

namespace lexiburst {

void LeaderboardsConfigSetCmd::Execute() {
    // While leaderboards are disabled, neither creation nor the update is requested.
    if (!LeaderboardsConfigState::IsEnabled()) return;
    InitialiseLeaderboardDataCmd::Execute();
    SimulateLeaderboardsUpdateCmd::Execute(true);
}

void InitialiseLeaderboardDataCmd::InitializeOnMainThread() { CreateLeaderboardBotQry::InitializeOnMainThread(); }

void InitialiseLeaderboardDataCmd::Execute() {
    // The config and save are looked up inside `CreateOnce`, so they are judged as they stand when
    // it runs, not when it is requested.
    LeaderboardsSimulationState::WhenIdle(&CreateOnce);
}

void InitialiseLeaderboardDataCmd::CreateOnce() {
    // Comes before the early return, so the names and words are primed even for a save that
    // already has its bots.
    InitializeOnMainThread();
    const auto& config = LeaderboardsConfigState::Config();
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    // `Initialise` sets the flag, so a second request finds it and leaves the existing bots alone.
    if (!config || !data || data->initialised) return;
    // A fresh generator before the first draw: the bots of a new save come
    // from the app's seed.
    LeaderboardsSimulationState::InitialiseSimulationRandom();
    const LeaderboardsSimulationContext context = LeaderboardsSimulationState::MainThreadContext(*data, *config);
    Initialise(context);
    LeaderboardsSimulationState::SimulationDirty.store(true);
    // Saved after the draws made by `Initialise`, so a generator restored from this state carries
    // on after them instead of repeating them.
    data->randomState = LeaderboardsSimulationState::SimulationRandom().Save();
    LeaderboardEvents::SimulationUpdate.Raise();
}

void InitialiseLeaderboardDataCmd::Initialise(const LeaderboardsSimulationContext& context) {
    auto& data = context.data;
    const engine::DateTime now = context.simulationTime;
    data.initialised = true;
    data.lastLeaderboardUpdateTimestamp.SetDateTime(now);
    const engine::DateTime first = ResetMonthlyLeaderboardsCmd::FirstDayOfMonth(now);
    engine::Log::Info("[Leaderboard] Creating leaderboard data. Simulation Time: " +
                      SimulateLeaderboardsUpdateCmd::LogText(now) + ". Year: " + std::to_string(now.Year()) +
                      ", Month: " + std::to_string(now.Month()) +
                      ", | First day of month: " + SimulateLeaderboardsUpdateCmd::LogText(first) +
                      ". Year: " + std::to_string(first.Year()) + ", Month: " + std::to_string(first.Month()));
    data.monthlyLeaderboardTimestamp.SetDateTime(first);
    const auto& bots = context.config.botsConfig;
    data.bots = LeaderboardBots();
    // The check keeps a negative count from becoming a huge unsigned size; the loop below then
    // creates no bots.
    if (bots.count > 0) data.bots.reserve(static_cast<std::size_t>(bots.count));
    for (int i = 0; i < bots.count; ++i) {
        auto bot = CreateLeaderboardBotQry::Execute(bots, context.random, now);
        const std::string guid = bot->guid;
        // Keyed by the bot's own guid, the same text a league keeps in `botsInLeague` to find the
        // bot again.
        data.bots[guid] = std::move(bot);
    }
    ScheduleLeaderboardsDaySimulationCmd::Execute(context, now);
    ApplyInitialMonthlyLeaderboardStars(context);
}

void InitialiseLeaderboardDataCmd::ApplyInitialMonthlyLeaderboardStars(const LeaderboardsSimulationContext& context) {
    // Today is not counted: on the 15th there are 14 days to make up, and on the 1st none.
    const int daysGone = context.simulationTime.Day() - 1;
    if (daysGone <= 0) return;
    for (auto& [guid, bot] : context.data.bots) {
        if (!bot) continue;
        const auto& attributes = bot->attributes;
        int daysPlayed = 0;
        // Takes one draw per day whatever the outcome, so each bot uses up `daysGone` draws. The
        // order in which the map is walked decides which draws a bot gets.
        for (int day = 0; day < daysGone; ++day)
            if (context.random.NextDouble() <= attributes.percentageDaysPlayed) ++daysPlayed;
        if (daysPlayed == 0) continue;
        // Rounded down at each step, not just at the end. With 2.5 attempts a day over 7 days, a
        // win rate of 0.6 and 2 stars per win: 17.5 becomes 17 attempts, 10.2 becomes 10 wins,
        // giving 20 stars, where unrounded steps would give 21.
        const double attempts = std::floor(static_cast<double>(attributes.attemptsPerDay) * daysPlayed);
        const double wins = std::floor(attempts * static_cast<double>(attributes.winRate));
        bot->monthlyLeaderboard.leaderboardStars =
            static_cast<int>(std::floor(wins * static_cast<double>(attributes.starsPerWin)));
    }
}

}  // namespace lexiburst
