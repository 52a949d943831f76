/*
 * A purchase becomes a reward that Grant notes as pending and announces; ConsumeReward takes it
 * off the list again.
 */
#include "host_bridge/host/rewards_manager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace lexiburst {

void DesktopRewardsManager::Purchase(const bfn::liveops::ShopItem& item) {
    if (!item.ShopOffer || !item.ShopOffer->ItemProduct || item.ShopOffer->ItemProduct->ItemContent.empty()) return;
    bfn::liveops::UserReward reward;
    // Counted up before use, so the first purchase gets reward id 1 and transaction id desktop-1.
    reward.UserRewardId = ++_purchases;
    for (const auto& content : item.ShopOffer->ItemProduct->ItemContent) {
        reward.Content.push_back(static_cast<const bfn::liveops::ItemContent&>(content));
    }
    Grant(std::move(reward), "desktop-" + std::to_string(_purchases));
}

void DesktopRewardsManager::Grant(bfn::liveops::UserReward reward, std::string transactionId) {
    // Noted before the event is raised, so a listener can consume the reward inside its handler.
    _pending.push_back(reward.UserRewardId);
    RewardReceived.Raise(std::move(reward), std::move(transactionId));
}

void DesktopRewardsManager::ConsumeReward(std::int64_t userRewardId) {
    const auto it = std::find(_pending.begin(), _pending.end(), userRewardId);
    if (it != _pending.end()) _pending.erase(it);
}

}  // namespace lexiburst
