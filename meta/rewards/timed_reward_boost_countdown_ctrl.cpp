/*
 * Shows or hides the countdown from two sources: the saved boost, queried at Start, and the boost
 * events, heard while the component is enabled. Ticks rewrite only the text.
 */
#include "meta/rewards/timed_reward_boost_countdown_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/time/time_utils.h"
#include "meta/rewards/has_rewards_boost_qry.h"
#include "meta/rewards/reward_events.h"
#include "meta/rewards/rewards_constants.h"

namespace lexiburst {

// The boost may have begun before this component subscribed, so the first state is asked for, not
// awaited from an event.
void TimedRewardBoostCountdownCtrl::Start() { Apply(HasRewardsBoostQry::Execute()); }

void TimedRewardBoostCountdownCtrl::OnEnable() {
    _activeChanged = RewardEvents::RewardBoostActiveChanged.Add([this](bool active) { Apply(active); });
    _tick = RewardEvents::OnRewardBoostTimerTick.Add([this](int seconds) { ShowTimeLeft(seconds); });
}

void TimedRewardBoostCountdownCtrl::OnDisable() {
    _activeChanged.Reset();
    _tick.Reset();
}

void TimedRewardBoostCountdownCtrl::Apply(bool active) {
    for (const auto& parent : parents)
        if (auto* object = parent.Get()) object->SetActive(active);
    // Fills the text at once from the registry, so the display does not appear with an old time
    // until the next tick.
    if (active) ShowTimeLeft(PlayerActivityState::GetTimeRemaining(RewardsConstants::RewardsBoostTimerKey));
}

void TimedRewardBoostCountdownCtrl::ShowTimeLeft(int seconds) {
    if (auto* text = countdownText.Get()) text->text = TimeUtils::FormatSecondsToMinutes(seconds);
}

}  // namespace lexiburst
