/*
 * Writes a boost reward's length into the duration text, as configured or as multiplied, without
 * changing the reward itself.
 */
#include "meta/rewards/timed_reward_boost_reward_display_ctrl.h"

#include <memory>

#include "engine/ui/text.h"
#include "meta/rewards/minutes_text.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"

namespace lexiburst {

void TimedRewardBoostRewardDisplayCtrl::OnConfigure() {
    const auto* reward = dynamic_cast<const TimedRewardBoostRewardDataModel*>(_reward.get());
    // A reward of another type and a null one both end here, with the text left as it was.
    if (!reward) {
        LogIncorrectReward();
        return;
    }
    if (engine::Text* text = duration.Get()) text->text = MinutesText(reward->durationMinutes);
}

void TimedRewardBoostRewardDisplayCtrl::OnMultiplyDisplay(int multiplier) {
    const auto* reward = dynamic_cast<const TimedRewardBoostRewardDataModel*>(_reward.get());
    engine::Text* text = duration.Get();
    // The same clamped product as the reward's own Multiply, so the two agree: 20 minutes times 3
    // shows 60.
    if (reward && text) text->text = MinutesText(RewardDataModel::ClampedProduct(reward->durationMinutes, multiplier));
}

}  // namespace lexiburst
