/*
 * Publishes the step's id in FlowState before the start hook runs and clears it before the finish
 * hook.
 */
#include "foundation/flow/flow_item_ctrl.h"

#include "foundation/flow/flow_state.h"

namespace lexiburst {

void FlowItemCtrl::StartFlowItem() {
    FlowState::ActiveFlow = FlowId();
    OnStartFlowItem();
}

void FlowItemCtrl::FinishFlowItem() {
    _complete = true;
    FlowState::ActiveFlow.clear();
    OnFinishFlowItem();
}

}  // namespace lexiburst
