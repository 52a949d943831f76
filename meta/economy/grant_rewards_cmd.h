#pragma once

#include <memory>
#include <vector>

#include "host_bridge/analytics/analytics_context.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// Gives the player every reward of the list.
struct GrantRewardsCmd {
    static void Execute(const std::vector<std::shared_ptr<RewardDataModel>>& rewards,
                        AnalyticsContext analyticsContext = {});
};

}  // namespace lexiburst
