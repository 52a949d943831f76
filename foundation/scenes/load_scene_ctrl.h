#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// Starts a scene load from a scene: through the SceneLoadingManager (with its
// screen and events), or by itself, quietly, with `handleLoadItself`.
class LoadSceneCtrl : public engine::Behaviour {
public:
    std::string sceneNameToLoad;
    bool loadOnStart = false;
    bool handleLoadItself = false;
    bool showLoadingScreen = true;
    bool hideLoadingScreen = true;

    // An empty name loads `sceneNameToLoad`. Throws std::logic_error when the
    // load must go through a SceneLoadingManager and none exists, and
    // std::invalid_argument for an unknown scene.
    engine::RoutineHandle LoadScene(const std::string& sceneName);

protected:
    void Start() override;

private:
    engine::Routine LoadItself(std::string sceneName);
};

}  // namespace lexiburst
