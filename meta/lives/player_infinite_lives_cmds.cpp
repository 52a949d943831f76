/*
 * Starts, lengthens, ends and times the infinite-lives grant kept in the player-lives save. The
 * saved start and length are what counts; the countdown in the timer registry is rebuilt from them
 * and calls back into EndInfiniteLivesCmd when it completes. CalculateInfiniteLivesWhileAwayCmd
 * compares a saved grant with the clock and either ends it or starts its countdown. Where an event
 * announces a change, the save data already holds the new state.
 */
#include "meta/lives/player_infinite_lives_cmds.h"

#include <climits>
#include <exception>
#include <memory>
#include <optional>

#include "engine/text/date_time.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/activity/timed_event_container.h"
#include "foundation/time/time_utils.h"
#include "meta/lives/calculate_infinite_lives_while_away_cmd.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_progression_service.h"

namespace lexiburst {

namespace {

// Lives and their infinite form are both switched on by the record in force.
bool InfiniteLivesOn() {
    const auto& config = CurrentPlayerLivesConfig();
    return config && config->enabled && config->infiniteLivesEnabled;
}

void MarkSaveDirty() { PlayerLivesProgressionService::ProgressionService().MarkSaveDirty(false); }

using Wide = __int128;

// Local ticks from now to the saved grant's end (its start taken to the local
// clock), wide so nothing overflows; none without a grant or for a start the
// calendar cannot hold.
std::optional<Wide> GrantTicksLeft() {
    const auto& grant = PlayerLivesProgressionService::ProgressionData()->infiniteLives;
    if (!grant) return std::nullopt;
    try {
        const engine::DateTime start = engine::DateTime::FromUnixSeconds(grant->startTime, engine::DateTimeKind::Local);
        return static_cast<Wide>(start.TicksValue()) +
               static_cast<Wide>(grant->durationMinutes) * 60 * engine::DateTime::TicksPerSecond -
               static_cast<Wide>(engine::DateTime::Now().TicksValue());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Tests only that a grant is saved, not that it has time left or that the feature is on, so a
// grant counts until something clears it.
bool HasInfiniteLivesQry::Execute() { return PlayerLivesProgressionService::ProgressionData()->infiniteLives != nullptr; }

void BeginInfiniteLivesCmd::Execute(int durationMinutes) {
    if (!InfiniteLivesOn()) return;
    // The record can be used unchecked here because InfiniteLivesOn has just found one.
    if (durationMinutes <= 0) durationMinutes = CurrentPlayerLivesConfig()->infiniteLivesDurationMinutes;
    // A reference, so that assigning a new grant below writes into the save data itself.
    auto& grant = PlayerLivesProgressionService::ProgressionData()->infiniteLives;
    if (grant) {
        // Added in 64 bits and capped: 2147483640 saved minutes plus 30 would overflow an int, so
        // the length stops at 2147483647. The start stays as it was, since only the length grows.
        const long long minutes = static_cast<long long>(grant->durationMinutes) + durationMinutes;
        grant->durationMinutes = static_cast<int>(minutes > INT_MAX ? INT_MAX : minutes);
    } else {
        grant = std::make_shared<PlayerInfiniteLivesDataModel>();
        grant->startTime = TimeUtils::UtcNowUnixTimestampSeconds();
        grant->durationMinutes = durationMinutes;
    }
    MarkSaveDirty();
    // A running timer holds the seconds it was created with, so a lengthened grant needs a new
    // one.
    PlayerInfiniteLivesTimerCommands::StopTimer();
    PlayerInfiniteLivesTimerCommands::StartTimer();
    PlayerLivesEvents::InfiniteLivesActiveChanged.Raise(true);
}

void EndInfiniteLivesCmd::Execute() {
    // Cleared before the event goes out, so a listener that asks HasInfiniteLivesQry gets the same
    // answer as the event's false.
    PlayerLivesProgressionService::ProgressionData()->infiniteLives = nullptr;
    MarkSaveDirty();
    if (!InfiniteLivesOn()) return;
    PlayerInfiniteLivesTimerCommands::StopTimer();
    PlayerLivesEvents::InfiniteLivesActiveChanged.Raise(false);
}

int PlayerInfiniteLivesTimerCommands::GetSecondsLeft() {
    const auto ticksLeft = GrantTicksLeft();
    if (!ticksLeft) return INT_MIN;
    // Part seconds are dropped: 59.9 seconds left gives 59, and 0.4 gives 0.
    const Wide seconds = *ticksLeft / engine::DateTime::TicksPerSecond;  // towards zero
    if (seconds < INT_MIN || seconds > INT_MAX) return INT_MIN;
    return static_cast<int>(seconds);
}

void PlayerInfiniteLivesTimerCommands::StartTimer() {
    if (!InfiniteLivesOn() || !HasInfiniteLivesQry::Execute()) return;
    const int seconds = GetSecondsLeft();
    // INT_MIN, the answer for no usable time, also falls in here, so no timer is registered with
    // zero or negative seconds.
    if (seconds <= 0) {
        StopTimer();
        return;
    }
    PlayerActivityState::AddTimer(PlayerLivesConstants::PlayerInfiniteLivesTimerKey,
                                  std::make_shared<TimedEventContainer>(seconds, &TimerTick, &TimerCompleted));
}

void PlayerInfiniteLivesTimerCommands::StopTimer() {
    PlayerActivityState::RemoveTimer(PlayerLivesConstants::PlayerInfiniteLivesTimerKey);
}

void PlayerInfiniteLivesTimerCommands::RestartTimer() {
    StopTimer();
    StartTimer();
}

void PlayerInfiniteLivesTimerCommands::TimerTick(int secondsRemaining) {
    PlayerLivesEvents::OnInfiniteLivesTimerTick.Raise(secondsRemaining);
}

void PlayerInfiniteLivesTimerCommands::TimerCompleted() { EndInfiniteLivesCmd::Execute(); }

void CalculateInfiniteLivesWhileAwayCmd::Execute() {
    const auto& config = CurrentPlayerLivesConfig();
    // While lives as a whole are off, a saved grant is left untouched; only a record with lives on
    // and infinite lives off drops it below.
    if (!config || !config->enabled) return;
    auto& grant = PlayerLivesProgressionService::ProgressionData()->infiniteLives;
    if (!config->infiniteLivesEnabled) {
        // Dropped without an event, just as EndInfiniteLivesCmd raises none while the feature is
        // off.
        grant = nullptr;
        MarkSaveDirty();
        return;
    }
    if (!grant) return;
    // A start the calendar cannot hold is a grant that has long ended.
    const auto ticksLeft = GrantTicksLeft();
    if (!ticksLeft || *ticksLeft <= 0)
        EndInfiniteLivesCmd::Execute();
    else
        PlayerInfiniteLivesTimerCommands::StartTimer();
}

}  // namespace lexiburst
