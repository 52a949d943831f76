#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Switches the failed panel between its revive look and its failed look by
// swapping objects: the failed look shows failedObjectsToEnable and hides
// failedObjectsToDisable. The switch is instant for now, animated or not.
class LevelFailedDisplayAnimatorCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> failedObjectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> failedObjectsToDisable;

    // The revive look.
    void ResetDisplay() { ShowFailed(false); }
    // The failed look, at once.
    void SetDisplayToLevelFailed() { ShowFailed(true); }
    // The failed look; the routine ends once it stands.
    engine::Routine AnimateToLevelFailed();

private:
    void ShowFailed(bool failed);
};

}  // namespace lexiburst
