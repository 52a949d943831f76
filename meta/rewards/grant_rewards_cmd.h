#pragma once

#include <memory>

#include "meta/rewards/reward_data_model.h"
#include "meta/rewards/rewards_state.h"
#include "sdk/analytics/pipeline/analytics_context.h"

namespace lexiburst {

// Hands each reward to the feature that owns it: currency to the balance,
// a boost to the timed boost, infinite lives to the lives. A kind none of
// them owns is logged and skipped; the others are still granted.
struct GrantRewardsCmd {
    // The context's balance is set to the number of rewards; each reward is
    // granted with a copy of it.
    static void Execute(const RewardList& rewards, bfn::AnalyticsContext analyticsContext = {});
    static void Execute(const std::shared_ptr<RewardDataModel>& reward, bfn::AnalyticsContext analyticsContext = {});
};

}  // namespace lexiburst
