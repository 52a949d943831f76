#include "meta/economy/grant_rewards_cmd.h"

namespace lexiburst {

void GrantRewardsCmd::Execute(const std::vector<std::shared_ptr<RewardDataModel>>& /*rewards*/,
                              AnalyticsContext /*analyticsContext*/) {}

}  // namespace lexiburst
