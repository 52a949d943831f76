/*
 * Runs once in Awake and detaches before marking, so the mark lands on a root object.
 */
#include "presentation/ui_motion/persist_across_scenes_ctrl.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

void PersistAcrossScenesCtrl::Awake() {
    sceneObject()->SetParent(nullptr);
    engine::SceneManager::DontDestroyOnLoad(sceneObject());
}

}  // namespace lexiburst
