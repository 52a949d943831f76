/*
 * Filters the rewards it is given, pushes the reward panel with them, and finishes the step when a
 * panel of that type is popped. The PanelPopped subscription lasts from the push until that pop or
 * the object's destruction.
 */
#include "foundation/flow/reward_popup_flow_item_ctrl.h"

#include "engine/core/log.h"
#include "foundation/flow/flow_constants.h"
#include "foundation/ui/ui_manager.h"
#include "meta/rewards/reward_earned_panel_data.h"
#include "meta/rewards/reward_earned_ui_panel_ctrl.h"
#include "presentation/panels/panel_events.h"

namespace lexiburst {

void RewardPopupFlowItemCtrl::Configure(const Rewards& rewards) {
    if (rewards.empty()) return;
    Rewards kept;
    for (const auto& reward : rewards)
        if (reward && reward->RequirePopup) kept.push_back(reward);
    // Assigned even when nothing passed the filter, so rewards from an earlier call do not linger
    // and the step stops being pending.
    _rewards = std::move(kept);
}

std::string RewardPopupFlowItemCtrl::FlowId() const { return FlowConstants::LevelComplete_RewardPopupId; }

void RewardPopupFlowItemCtrl::OnStartFlowItem() {
    auto data = std::make_shared<RewardEarnedPanelData>();
    data->rewards = _rewards;

    UIManager* manager = UIManager::Instance();
    if (!manager || !manager->HasPanel<RewardEarnedUIPanelCtrl>()) {
        // Waiting for a panel that can never close would hold the flow for good.
        engine::Log::Error("RewardEarnedUIPanelCtrl is not registered with the UIManager; skipping the reward popup.");
        FinishFlowItem();
        return;
    }
    StopListening();
    // Subscribed before the push, so a pop raised while the panel is being pushed is not missed.
    _popped = PanelEvents::PanelPopped.Add([this](UIPanelCtrl* panel) { OnPanelPopped(panel); });
    manager->PushPanel<RewardEarnedUIPanelCtrl>(data, {});
}

void RewardPopupFlowItemCtrl::OnPanelPopped(UIPanelCtrl* panel) {
    if (!dynamic_cast<RewardEarnedUIPanelCtrl*>(panel)) return;
    // Dropped before finishing, so a later pop of the same panel type cannot finish this step
    // again.
    StopListening();
    FinishFlowItem();
}

void RewardPopupFlowItemCtrl::StopListening() { _popped.Reset(); }

void RewardPopupFlowItemCtrl::OnDestroy() { StopListening(); }

}  // namespace lexiburst
