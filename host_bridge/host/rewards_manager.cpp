#include "host_bridge/host/rewards_manager.h"

#include <algorithm>
#include <utility>

namespace lexiburst {

void DesktopRewardsManager::Grant(bfn::liveops::UserReward reward, std::string transactionId) {
    _pending.push_back(reward.UserRewardId);
    RewardReceived.Raise(std::move(reward), std::move(transactionId));
}

void DesktopRewardsManager::ConsumeReward(std::int64_t userRewardId) {
    const auto it = std::find(_pending.begin(), _pending.end(), userRewardId);
    if (it != _pending.end()) _pending.erase(it);
}

}  // namespace lexiburst
