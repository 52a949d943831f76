#pragma once

#include "meta/rewards/rewards_state.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// Turns a granted shop item's contents into the game's rewards. The no-ads
// bundle is not a reward to hand out: its content marks it owned at once.
struct GetIAPRewardsQry {
    static RewardList Execute(const bfn::liveops::UserReward& userReward);
    // Marks the no-ads bundle owned and writes the file at once.
    static void CollectNoAdsBundleReward();
};

// Grants a received shop item: its rewards with the in-app purchase
// source, and the coins fly from the card last tapped.
struct GrantIAPRewardsCmd {
    static constexpr const char* AnalyticsSource = "in_app_purchase";
    static void Execute(const bfn::liveops::UserReward* userReward);
};

}  // namespace lexiburst
