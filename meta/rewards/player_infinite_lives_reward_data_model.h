#pragma once

#include "engine/json/json_fwd.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// A spell of infinite lives, the "infinite_lives" reward.
struct PlayerInfiniteLivesRewardDataModel : RewardDataModel {
    int durationMinutes = 0;

    void Multiply(int multiplier) override { durationMinutes = ClampedProduct(durationMinutes, multiplier); }

    static const engine::JsonFieldTable<PlayerInfiniteLivesRewardDataModel>& JsonFields();
};

}  // namespace lexiburst
