#pragma once

#include "engine/scene/object.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "meta/rewards/reward_earned_panel_data.h"

namespace engine {
class Button;
}

namespace lexiburst {

class RewardsDisplayCtrl;

// The popup that announces the rewards of a won level that ask for it,
// pushed with a RewardEarnedPanelData. Closing it ends the reward step of
// the level-complete flow.
class RewardEarnedUIPanelCtrl : public UIPanelCtrl {
public:
    // The reward strip, in its reward-earned mode.
    engine::Ref<RewardsDisplayCtrl> rewardsDisplay;
    engine::Ref<engine::Button> closeButton;

protected:
    void OnInitialise() override;
    void ConfigureFromData() override;
};

}  // namespace lexiburst
