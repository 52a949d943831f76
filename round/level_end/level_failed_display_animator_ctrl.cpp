#include "round/level_end/level_failed_display_animator_ctrl.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

engine::Routine LevelFailedDisplayAnimatorCtrl::AnimateToLevelFailed() {
    ShowFailed(true);
    co_return;
}

void LevelFailedDisplayAnimatorCtrl::ShowFailed(bool failed) {
    for (const auto& object : failedObjectsToEnable)
        if (engine::SceneObject* live = object.Get()) live->SetActive(failed);
    for (const auto& object : failedObjectsToDisable)
        if (engine::SceneObject* live = object.Get()) live->SetActive(!failed);
}

}  // namespace lexiburst
