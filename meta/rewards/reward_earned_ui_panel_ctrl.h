#pragma once

#include "foundation/ui/ui_panel_ctrl.h"
#include "meta/rewards/reward_earned_panel_data.h"

namespace lexiburst {

// The popup that shows the rewards of a won level, pushed with a
// RewardEarnedPanelData. Closing it (its pop) ends the reward flow step.
class RewardEarnedUIPanelCtrl : public UIPanelCtrl {};

}  // namespace lexiburst
