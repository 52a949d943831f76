#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "round/mission_hud/fly_missions_to_hud_ctrl.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"

namespace lexiburst {

// Shows the level's missions large for a moment as the level begins, then
// closes; the scene flies the missions to the HUD when it has gone.
class LevelStartUIPanel : public UIPanelCtrl {
public:
    engine::Ref<MissionDisplayGeneratorCtrl> missionDisplayGenerator;
    engine::Ref<FlyMissionsToHudCtrl> flyMissionsToHud;
    float displayDuration = 0.85f;

    void Show(std::shared_ptr<PanelData> data, Callback onShowComplete) override;
    void ShowComplete(Callback onShowComplete) override;

private:
    engine::Routine PopAfterDisplay();
};

}  // namespace lexiburst
