/*
 * Runs the rating step of the level-complete flow: the query decides whether it is pending, the
 * command shows the panel, and the popped event finishes it.
 */
#include "meta/progress/rate_us/rate_us_flow_item_ctrl.h"

#include "foundation/flow/flow_constants.h"
#include "meta/progress/rate_us/rate_us_prompt_pending_qry.h"
#include "meta/progress/rate_us/rate_us_ui_panel_ctrl.h"
#include "meta/progress/rate_us/show_rate_us_panel_cmd.h"
#include "presentation/panels/panel_events.h"

namespace lexiburst {

std::string RateUsFlowItemCtrl::FlowId() const { return FlowConstants::LevelComplete_RateUsFlowId; }

bool RateUsFlowItemCtrl::FlowItemPending() const { return RateUsPromptPendingQry::Execute(); }

void RateUsFlowItemCtrl::OnStartFlowItem() {
    // Subscribed before the panel is shown, so its closing cannot be missed however early it
    // comes.
    _popped = PanelEvents::PanelPopped.Add([this](UIPanelCtrl* panel) { OnPanelPopped(panel); });
    ShowRateUsPanelCmd::Execute();
}

void RateUsFlowItemCtrl::OnPanelPopped(UIPanelCtrl* panel) {
    if (!dynamic_cast<RateUsUIPanelCtrl*>(panel)) return;
    // Dropped before finishing, so a later pop cannot finish the item twice.
    _popped.Reset();
    FinishFlowItem();
}

void RateUsFlowItemCtrl::OnDestroy() { _popped.Reset(); }

}  // namespace lexiburst
