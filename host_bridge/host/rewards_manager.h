#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// Where granted shop items come from: the store's purchase flow raises
// RewardReceived with the grant and its transaction id, and the receiver
// consumes the reward once it has handed its contents out.
class IRewardsManager {
public:
    virtual ~IRewardsManager() = default;

    engine::Event<bfn::liveops::UserReward, std::string> RewardReceived;

    virtual void ConsumeReward(std::int64_t userRewardId) = 0;
};

// The desktop's sandbox store: a purchase is granted at once with the
// item's contents, as "desktop-<n>"; Grant hands one over as a store's
// purchase callback would. Grants stay pending until consumed, and
// consuming one that is not pending does nothing.
class DesktopRewardsManager final : public IRewardsManager {
public:
    // An item without contents grants nothing.
    void Purchase(const bfn::liveops::ShopItem& item);
    void Grant(bfn::liveops::UserReward reward, std::string transactionId);
    void ConsumeReward(std::int64_t userRewardId) override;

    const std::vector<std::int64_t>& PendingRewardIds() const { return _pending; }

private:
    std::vector<std::int64_t> _pending;
    std::int64_t _purchases = 0;
};

}  // namespace lexiburst
