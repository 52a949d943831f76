#pragma once

#include "sdk/analytics/pipeline/analytics_context.h"
#include "meta/rewards/rewards_state.h"

namespace lexiburst {

// Gives the player every reward of the list: currency goes into the
// balance. A kind the economy cannot grant yet is logged and skipped.
struct GrantRewardsCmd {
    static void Execute(const RewardList& rewards, bfn::AnalyticsContext analyticsContext = {});
};

}  // namespace lexiburst
