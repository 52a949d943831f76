#pragma once

#include "engine/core/subscription.h"
#include "foundation/scenes/load_scene_ctrl.h"

namespace lexiburst {

// Loads its scene (the gameplay scene) when the menu asks for the gameplay.
class LoadToGameplayCtrl : public LoadSceneCtrl {
protected:
    void OnEnable() override;
};

}  // namespace lexiburst
