/*
 * Runs the timed reward boost on two records kept in step: the saved boost, which tells whether
 * one is running and when it ends, and a countdown in the timer registry, which is rebuilt from
 * the save. Beginning and ending change the save first, then the timer, and raise the event last,
 * so listeners find both up to date. The countdown's completion ends the boost, and the while-away
 * command ends one whose time has run out or starts the countdown for one still running.
 */
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/text/date_time.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/activity/timed_event_container.h"
#include "foundation/time/time_utils.h"
#include "meta/rewards/begin_timed_rewards_boost_cmd.h"
#include "meta/rewards/calculate_timed_rewards_boost_while_away_cmd.h"
#include "meta/rewards/get_rewards_multiplier_qry.h"
#include "meta/rewards/has_rewards_boost_qry.h"
#include "meta/rewards/reward_events.h"
#include "meta/rewards/rewards_boost_timer_commands.h"
#include "meta/rewards/rewards_constants.h"
#include "meta/rewards/rewards_progression_service.h"

namespace lexiburst {

namespace {

using Wide = __int128;

const std::shared_ptr<TimedRewardBoostDataModel>& SavedBoost() {
    return RewardsProgressionService::ProgressionData()->timedRewardBoost;
}

void MarkSaveDirty() { RewardsProgressionService::ProgressionService().MarkSaveDirty(false); }

int ClampToInt(Wide value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Ticks from now to the saved boost's end; none without a boost. Both ends
// are read as absolute instants, so neither a change of time zone nor a
// daylight-saving change while the boost runs moves its end. Wide, so that no
// saved start or length can overflow it.
std::optional<Wide> BoostTicksLeft() {
    const auto& boost = SavedBoost();
    if (!boost) return std::nullopt;
    // A start at Unix second 1000 with 20 minutes gives an end at second 2200; at second 1900 the
    // result is 300 seconds' worth of ticks.
    const Wide end = static_cast<Wide>(engine::DateTime::UnixEpochTicks) +
                     static_cast<Wide>(boost->timedRewardStartTime) * engine::DateTime::TicksPerSecond +
                     static_cast<Wide>(boost->durationMinutes) * 60 * engine::DateTime::TicksPerSecond;
    return end - static_cast<Wide>(engine::DateTime::UtcNow().TicksValue());
}

}  // namespace

void BeginTimedRewardsBoostCmd::Execute(int rewardsMultiplier, int durationInMinutes) {
    // A reference to the save's own pointer, so the assignment below puts the new boost into the
    // save.
    auto& boost = RewardsProgressionService::ProgressionData()->timedRewardBoost;
    if (boost) {
        // A running boost keeps its start and the larger multiplier, and the lengths add up: x2
        // for 20 minutes, then x3 for 30, becomes x3 for 50 minutes from the first start.
        if (rewardsMultiplier > boost->rewardsMultiplier) boost->rewardsMultiplier = rewardsMultiplier;
        // Two 32-bit lengths may not fit one: the sum stops at the ends.
        boost->durationMinutes = ClampToInt(static_cast<Wide>(boost->durationMinutes) + durationInMinutes);
    } else {
        boost = std::make_shared<TimedRewardBoostDataModel>();
        boost->timedRewardStartTime = TimeUtils::NowUnixTimestampSeconds();
        boost->rewardsMultiplier = rewardsMultiplier;
        boost->durationMinutes = durationInMinutes;
    }
    MarkSaveDirty();
    // Comes before the event, because the countdown display reads the time left from the registry
    // as soon as it hears of the boost.
    RewardsBoostTimerCommands::StartTimer();
    RewardEvents::RewardBoostActiveChanged.Raise(true);
}

void EndTimedRewardsBoostCmd::Execute() {
    RewardsProgressionService::ProgressionData()->timedRewardBoost = nullptr;
    MarkSaveDirty();
    RewardsBoostTimerCommands::StopTimer();
    RewardEvents::RewardBoostActiveChanged.Raise(false);
}

int RewardsBoostTimerCommands::GetSecondsLeft() {
    const auto ticksLeft = BoostTicksLeft();
    // Tells "no boost" apart from a boost that has just run out, which gives zero or a small
    // negative number.
    if (!ticksLeft) return INT_MIN;
    const Wide seconds = *ticksLeft / engine::DateTime::TicksPerSecond;  // towards zero
    if (seconds < INT_MIN || seconds > INT_MAX) return INT_MIN;
    return static_cast<int>(seconds);
}

void RewardsBoostTimerCommands::StartTimer() {
    if (!HasRewardsBoostQry::Execute()) {
        StopTimer();
        return;
    }
    const int seconds = GetSecondsLeft();
    // With no whole second left there is nothing to count down, and a countdown registered earlier
    // is removed too.
    if (seconds <= 0) {
        StopTimer();
        return;
    }
    PlayerActivityState::AddTimer(RewardsConstants::RewardsBoostTimerKey,
                                  std::make_shared<TimedEventContainer>(seconds, &TimerTick, &TimerCompleted));
}

void RewardsBoostTimerCommands::StopTimer() { PlayerActivityState::RemoveTimer(RewardsConstants::RewardsBoostTimerKey); }

void RewardsBoostTimerCommands::RestartTimer() {
    StopTimer();
    StartTimer();
}

void RewardsBoostTimerCommands::TimerTick(int secondsRemaining) {
    RewardEvents::OnRewardBoostTimerTick.Raise(secondsRemaining);
}

// Running out takes the same path as any other end: the save is cleared, the timer removed and the
// event raised.
void RewardsBoostTimerCommands::TimerCompleted() { EndTimedRewardsBoostCmd::Execute(); }

void CalculateTimedRewardsBoostWhileAwayCmd::Execute() {
    const auto ticksLeft = BoostTicksLeft();
    if (!ticksLeft) return;
    if (*ticksLeft <= 0)
        EndTimedRewardsBoostCmd::Execute();
    else
        RewardsBoostTimerCommands::StartTimer();
}

int GetRewardsMultiplierQry::Execute() {
    const auto& boost = SavedBoost();
    // The result can be used as a factor directly: without a boost, or with a saved multiplier of
    // 0 or 1, it is 1.
    if (!boost || boost->rewardsMultiplier < 2) return 1;
    return boost->rewardsMultiplier;
}

// Looks only at the save, not at the end time, so a boost counts as running until
// EndTimedRewardsBoostCmd removes it.
bool HasRewardsBoostQry::Execute() { return SavedBoost() != nullptr; }

}  // namespace lexiburst
