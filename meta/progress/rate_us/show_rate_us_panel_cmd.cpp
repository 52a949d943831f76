/*
 * Records the level in the save before pushing the panel, so the pending query turns this level
 * down from then on, even when there is no UIManager to show anything.
 */
#include "meta/progress/rate_us/show_rate_us_panel_cmd.h"

#include "foundation/ui/ui_manager.h"
#include "meta/progress/rate_us/rate_us_progression_service.h"
#include "meta/progress/rate_us/rate_us_ui_panel_ctrl.h"
#include "round/level/level_state.h"

namespace lexiburst {

void ShowRateUsPanelCmd::Execute() {
    RateUsProgressionService::ProgressionData()->levelsShownFor->push_back(LevelState::ActiveLevelIndex);
    RateUsProgressionService::ProgressionService().MarkSaveDirty(false);
    if (UIManager* manager = UIManager::Instance()) manager->PushPanel<RateUsUIPanelCtrl>();
}

}  // namespace lexiburst
