#pragma once

#include <memory>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "meta/rewards/reward_data_model.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

class UIPanelCtrl;

// The view of one reward on an end panel. Reward kinds bring their own.
class RewardDisplayCtrl : public engine::Behaviour {
public:
    // The popup the view may open to show the reward; may be none.
    virtual void Configure(std::shared_ptr<RewardDataModel> reward, engine::Ref<UIPanelCtrl> rewardEarnedPopup) {
        _reward = std::move(reward);
        _rewardEarnedPopup = rewardEarnedPopup;
    }
    // Shows the reward as paid factor times; the reward itself is unchanged.
    virtual void MultiplyDisplay(int /*factor*/) {}
    // Where coins won with this reward fly from, or none.
    virtual engine::RectTransform* GetCoinFlySourceAnchor() { return nullptr; }

    const std::shared_ptr<RewardDataModel>& Reward() const { return _reward; }

protected:
    std::shared_ptr<RewardDataModel> _reward;
    engine::Ref<UIPanelCtrl> _rewardEarnedPopup;
};

}  // namespace lexiburst
