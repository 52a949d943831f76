/*
 * Holds what the displays of the different mission kinds share: the mission, the switch between
 * the in-progress and complete looks, and the fading of canvas groups.
 */
#include "round/mission_hud/mission_ui_display_type_ctrl.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"

namespace lexiburst {

void FadeCanvasGroup(engine::CanvasGroup* group, float alpha, float duration) {
    if (!group) return;
    // An earlier fade would go on writing its own alpha over the new one, so it ends on both
    // paths.
    engine::Tweens::Kill(group);
    if (std::fabs(duration) < 1e-5f) {
        group->alpha = alpha;
        return;
    }
    engine::Tweens::Fade(*group, alpha, duration);
}

void MissionUIDisplayTypeCtrl::Initialise(std::shared_ptr<Mission> mission) {
    // Stored before OnInitialise, whose overrides read it.
    _mission = std::move(mission);
    _completed = false;
    OnInitialise();
}

void MissionUIDisplayTypeCtrl::SetComplete(bool complete) {
    _completed = complete;
    if (engine::SceneObject* parent = inProgressParent.Get()) parent->SetActive(!complete);
    if (engine::SceneObject* parent = completeParent.Get()) parent->SetActive(complete);
}

void MissionUIDisplayTypeCtrl::FadeInfo(float alpha, float duration) {
    FadeCanvasGroup(infoCanvasGroup.Get(), alpha, duration);
}

}  // namespace lexiburst
