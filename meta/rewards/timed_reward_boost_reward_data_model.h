#pragma once

#include "engine/json/json_fwd.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// A timed boost of later level rewards, the "reward_boost" reward.
struct TimedRewardBoostRewardDataModel : RewardDataModel {
    int rewardsMultiplier = 0;
    int durationMinutes = 0;

    // A boost multiplied lasts longer; it does not multiply more.
    void Multiply(int multiplier) override { durationMinutes = ClampedProduct(durationMinutes, multiplier); }

    static const engine::JsonFieldTable<TimedRewardBoostRewardDataModel>& JsonFields();
};

}  // namespace lexiburst
