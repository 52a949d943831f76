/*
 * Runs the unlock popup as a flow step, from the saved pending flag to the event raised when the
 * popup has closed.
 */
#include "meta/progress/roadmap_item_unlock_main_menu_flow_item_ctrl.h"

#include "foundation/flow/flow_constants.h"
#include "meta/progress/roadmap_events.h"
#include "meta/progress/roadmap_progression_service.h"
#include "meta/progress/show_roadmap_unlocked_popup_cmd.h"

namespace lexiburst {

std::string RoadmapItemUnlockMainMenuFlowItemCtrl::FlowId() const { return FlowConstants::LevelComplete_RoadmapFlowId; }

bool RoadmapItemUnlockMainMenuFlowItemCtrl::FlowItemPending() const { return RoadmapProgressionService::PendingUnlock(); }

void RoadmapItemUnlockMainMenuFlowItemCtrl::OnStartFlowItem() {
    _complete = false;
    // Subscribed before the popup is asked for, so its closing event finds the handler in place.
    _popped = RoadmapEvents::RoadmapUnlockedPanelPopped.Add([this] {
        _popped.Reset();
        FinishFlowItem();
    });
    ShowRoadmapUnlockedPopupCmd::Execute();
}

}  // namespace lexiburst
