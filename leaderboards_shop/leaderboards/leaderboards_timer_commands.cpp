/*
 * Derives the league countdown from the saved start, the configured length and the simulation
 * clock each time, so no remaining time is stored. StartTimer registers it under one key; ticks go
 * out as an event, and completion hands over to the simulation update.
 */
#include "leaderboards_shop/leaderboards/leaderboards_timer_commands.h"

#include <climits>
#include <memory>
#include <string>

#include "foundation/activity/player_activity_state.h"
#include "foundation/activity/timed_event_container.h"
#include "leaderboards_shop/leaderboards/leaderboard_constants.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"

namespace lexiburst {

namespace {

const std::string& TimerKey() {
    static const std::string key(LeaderboardConstants::LeagueTimerKey);
    return key;
}

bool HasLeague() {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    return data && data->league;
}

}  // namespace

int LeaderboardsTimerCommands::GetSecondsTillRefill() {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    if (!data || !data->league) return 0;
    const auto& config = LeaderboardsConfigState::Config();
    // Without a config the length is 0 days, so the league's end equals its start.
    const int days = config ? config->leaguesConfig.daysPerLeague : 0;
    const engine::DateTime end = data->league->leagueStartTimeStamp.DateTime().AddDays(static_cast<double>(days));
    // The result is cut toward zero, so less than a second left counts as 0 and StartTimer removes
    // the timer; a league past its end gives a negative number.
    const std::int64_t seconds =
        (end - LeaderboardsSimulationState::SimulationTime()).count() / engine::DateTime::TicksPerSecond;
    // Clamped because int can't hold spans beyond about 68 years in seconds.
    if (seconds > INT_MAX) return INT_MAX;
    if (seconds < INT_MIN) return INT_MIN;
    return static_cast<int>(seconds);
}

void LeaderboardsTimerCommands::StartTimer() {
    if (!HasLeague()) return;
    const int seconds = GetSecondsTillRefill();
    if (seconds <= 0) {
        StopTimer();
        return;
    }
    PlayerActivityState::AddTimer(TimerKey(), std::make_shared<TimedEventContainer>(seconds, &TimerTick, &TimerCompleted));
}

void LeaderboardsTimerCommands::StopTimer() { PlayerActivityState::RemoveTimer(TimerKey()); }

void LeaderboardsTimerCommands::RestartTimer() {
    // StartTimer returns early without a league, so a leftover countdown has to be removed here
    // first.
    StopTimer();
    StartTimer();
}

void LeaderboardsTimerCommands::CheckAndUpdateTimerPostAd() { StartTimer(); }

void LeaderboardsTimerCommands::TimerTick(int secondsRemaining) { LeaderboardEvents::LeagueTimerTick.Raise(secondsRemaining); }

void LeaderboardsTimerCommands::TimerCompleted() { SimulateLeaderboardsUpdateCmd::Execute(false); }

}  // namespace lexiburst
