#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/flow/flow_item_ctrl.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

class UIPanelCtrl;

// The popup-flow step that shows the rewards earned at the end of a level.
// The round flow configures it after a won level; it is pending while it
// keeps rewards that need the popup.
class RewardPopupFlowItemCtrl : public FlowItemCtrl {
public:
    using Rewards = std::vector<std::shared_ptr<RewardDataModel>>;

    int rewardDisplayIndex = 0;

    // An empty list changes nothing; otherwise keeps those rewards that
    // need the popup (possibly none).
    void Configure(const Rewards& rewards);

    std::string FlowId() const override;
    bool FlowItemPending() const override { return !_rewards.empty(); }
    const Rewards& KeptRewards() const { return _rewards; }

protected:
    void OnStartFlowItem() override;
    void OnDestroy() override;

private:
    void OnPanelPopped(UIPanelCtrl* panel);
    void StopListening();

    Rewards _rewards;
    engine::Subscription _popped;
};

}  // namespace lexiburst
