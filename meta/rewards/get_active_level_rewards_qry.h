#pragma once

#include <memory>

#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/rewards_state.h"

namespace lexiburst {

// What the active level pays on a win, worked out and multiplied once per
// round: the difficulty's coins, the level's own rewards, then the reward
// schedule's. Later calls in the round return the same rewards.
struct GetActiveLevelRewardsQry {
    static RewardList Execute();
};

// The coins the economy pays for the active level's difficulty; nullptr
// when the economy is off or has no entry for the difficulty.
struct GetLevelDifficultyRewardsQry {
    static std::shared_ptr<CurrencyRewardDataModel> Execute();
};

}  // namespace lexiburst
