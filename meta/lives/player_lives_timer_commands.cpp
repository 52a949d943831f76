/*
 * Turns the saved refill stamp into a countdown in the timer registry and adds one life when it
 * ends. The time left is worked out from the stamp on each start, so restarting the timer does not
 * lengthen the period.
 */
#include "meta/lives/player_lives_timer_commands.h"

#include <climits>
#include <memory>

#include "engine/text/date_time.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/activity/timed_event_container.h"
#include "meta/lives/add_player_lives_cmd.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_notification_state.h"
#include "meta/lives/player_lives_queries.h"

namespace lexiburst {

int PlayerLivesTimerCommands::GetSecondsTillRefill() {
    const auto& config = CurrentPlayerLivesConfig();
    if (!config) return 0;
    const auto stamp = GetLastUsedDateTimeQry::Execute();
    if (!stamp) return 0;
    // Both ends are local ticks, taken wide so that no stamp, however far
    // off, overflows on the way.
    using Wide = __int128;
    constexpr Wide perSecond = engine::DateTime::TicksPerSecond;
    // With a 30 minute period begun 600.5 seconds ago, 1199.5 seconds are left, which the rounding
    // below makes 1200. A fraction of a second left therefore still counts as 1, not as finished.
    const Wide ticksLeft = static_cast<Wide>(*stamp) + static_cast<Wide>(config->lifeRefillPeriodInMin) * 60 * perSecond -
                           static_cast<Wide>(engine::DateTime::Now().TicksValue());
    // Rounded up to a whole second.
    const Wide seconds = ticksLeft > 0 ? (ticksLeft + perSecond - 1) / perSecond : ticksLeft / perSecond;
    // INT_MIN is negative, so StartTimer treats a value out of range on either side as no time
    // left.
    if (seconds < INT_MIN || seconds > INT_MAX) return INT_MIN;
    return static_cast<int>(seconds);
}

void PlayerLivesTimerCommands::StartTimer() {
    const int seconds = GetSecondsTillRefill();
    // Zero or less covers a missing stamp or record as well as a period already over; no life is
    // given on this path.
    if (seconds <= 0) {
        StopTimer();
        return;
    }
    PlayerActivityState::AddTimer(PlayerLivesConstants::PlayerLivesTimerKey,
                                  std::make_shared<TimedEventContainer>(seconds, &TimerTick, &TimerCompleted));
}

void PlayerLivesTimerCommands::StopTimer() {
    PlayerActivityState::RemoveTimer(PlayerLivesConstants::PlayerLivesTimerKey);
    if (IsAtMaxLivesQry::Execute()) PlayerLivesNotificationState::CancelLocalNotification();
}

void PlayerLivesTimerCommands::RestartTimer() {
    StopTimer();
    StartTimer();
}

void PlayerLivesTimerCommands::TimerTick(int secondsRemaining) {
    PlayerLivesEvents::OnLivesRestoringTimerTick.Raise(secondsRemaining);
}

void PlayerLivesTimerCommands::TimerCompleted() {
    // The life comes before the restart, because StartTimer reads the stamp again and the old one
    // marks the period that has just ended.
    AddPlayerLivesCmd::Execute(1, AnalyticsContext::Empty());
    StartTimer();
}

}  // namespace lexiburst
