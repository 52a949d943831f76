/*
 * Shows the panel through the base class and starts a timed routine beside it, which after
 * displayDuration opens the failed panel and passes on whether a revive is offered.
 */
#include "round/level_end/no_moves_left_ui_panel.h"

#include <utility>

#include "round/gameplay_ending/gameplay_failure_cmds.h"
#include "round/gameplay_ending/level_end_panel_data.h"

namespace lexiburst {

void NoMovesLeftUIPanel::Show(std::shared_ptr<PanelData> data, Callback onShowComplete) {
    // Read before the base call, which takes data by move. Null or another kind of data counts as
    // no revive.
    const auto panelData = std::dynamic_pointer_cast<NoMovesLeftPanelData>(data);
    const bool reviveEnabled = panelData && panelData->reviveEnabled;
    UIPanelCtrl::Show(std::move(data), std::move(onShowComplete));
    StartRoutine(ShowFailedPanelAfterDisplay(reviveEnabled));
}

engine::Routine NoMovesLeftUIPanel::ShowFailedPanelAfterDisplay(bool reviveEnabled) {
    co_await engine::WaitForSeconds{displayDuration};
    ShowLevelFailedPanelCmd::Execute(reviveEnabled);
}

}  // namespace lexiburst
