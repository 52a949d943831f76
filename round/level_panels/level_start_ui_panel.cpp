/*
 * Creates the mission displays before the panel is shown, and pops the panel once the show has
 * completed and displayDuration has passed.
 */
#include "round/level_panels/level_start_ui_panel.h"

namespace lexiburst {

void LevelStartUIPanel::Show(std::shared_ptr<PanelData> data, Callback onShowComplete) {
    if (MissionDisplayGeneratorCtrl* generator = missionDisplayGenerator.Get()) generator->CreateMissionDisplays();
    UIPanelCtrl::Show(std::move(data), std::move(onShowComplete));
}

void LevelStartUIPanel::ShowComplete(Callback onShowComplete) {
    UIPanelCtrl::ShowComplete(std::move(onShowComplete));
    StartRoutine(PopAfterDisplay());
}

engine::Routine LevelStartUIPanel::PopAfterDisplay() {
    // With a duration of zero or less the panel pops without waiting.
    if (displayDuration > 0.0f) co_await engine::WaitForSeconds{displayDuration};
    PopPanel();
}

}  // namespace lexiburst
