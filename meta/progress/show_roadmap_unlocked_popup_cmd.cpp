/*
 * Moves the pending unlock from the roadmap save into the popup's data, then pushes the popup.
 */
#include "meta/progress/show_roadmap_unlocked_popup_cmd.h"

#include <memory>

#include "foundation/ui/ui_manager.h"
#include "meta/progress/get_roadmap_schedule_for_level_qry.h"
#include "meta/progress/roadmap_progression_service.h"
#include "meta/progress/roadmap_unlock_ui_panel.h"
#include "meta/progress/roadmap_unlocked_popup_panel_data.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

void ShowRoadmapUnlockedPopupCmd::Execute() {
    UIManager* manager = UIManager::Instance();
    RoadmapUnlockUIPanel* panel = manager ? manager->GetPanel<RoadmapUnlockUIPanel>() : nullptr;
    // Leaves before the save is touched, so the unlock can be announced later.
    if (!panel || panel->PanelShowing()) return;
    const auto& progression = RoadmapProgressionService::ProgressionData();
    auto data = std::make_shared<RoadmapUnlockedPopupPanelData>();
    data->mechanic = progression->pendingUnlockMechanic;
    // Without a saved range the default stays, with None on both sides.
    if (progression->pendingUnlockPrevious) data->previous = *progression->pendingUnlockPrevious;
    // Only the flag is cleared; the mechanic and its previous range remain in the save.
    progression->pendingUnlock = false;
    data->next = GetRoadmapScheduleForLevelQry::Execute(ChapterProgressionService::ProgressionData()->totalLevelProgress);
    RoadmapProgressionService::ProgressionService().MarkSaveDirty(false);
    manager->PushPanel(panel, data);
}

}  // namespace lexiburst
