/*
 * Wires the close button to pop the panel and hands the rewards from the panel data to the strip.
 */
#include "meta/rewards/reward_earned_ui_panel_ctrl.h"

#include "engine/ui/button.h"
#include "round/level_end/rewards_display_ctrl.h"

namespace lexiburst {

void RewardEarnedUIPanelCtrl::OnInitialise() {
    if (engine::Button* button = closeButton.Get())
        button->onClick.Add([self = engine::Ref<RewardEarnedUIPanelCtrl>(this)] {
            // Looked up at click time, so a click without a live panel does nothing.
            if (RewardEarnedUIPanelCtrl* panel = self.Get()) panel->PopPanel();
        });
}

void RewardEarnedUIPanelCtrl::ConfigureFromData() {
    UIPanelCtrl::ConfigureFromData();
    const auto data = PanelDataAs<RewardEarnedPanelData>();
    RewardsDisplayCtrl* display = rewardsDisplay.Get();
    if (!data || !display) return;
    // Set ahead of Configure, so the mode is in place when the strip is filled.
    display->rewardEarnedPopup = true;
    display->Configure(data->rewards);
}

}  // namespace lexiburst
