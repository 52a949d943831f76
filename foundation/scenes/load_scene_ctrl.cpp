/*
 * Starts a scene load on request, or from Start when loadOnStart is set. LoadScene settles the
 * name and checks it, then either runs its own routine, which raises no loading events, or hands
 * the load to the shared manager.
 */
#include "foundation/scenes/load_scene_ctrl.h"

#include <stdexcept>

#include "engine/scene/scene_manager.h"
#include "foundation/scenes/scene_loading_manager.h"

namespace lexiburst {

void LoadSceneCtrl::Start() {
    if (loadOnStart) LoadScene(sceneNameToLoad);
}

engine::RoutineHandle LoadSceneCtrl::LoadScene(const std::string& sceneName) {
    const std::string name = sceneName.empty() ? sceneNameToLoad : sceneName;
    // Refused before anything starts, so a typo never leaves a loading screen up.
    if (!engine::SceneManager::IsRegistered(name))
        throw std::invalid_argument("[LoadSceneCtrl] Scene \"" + name + "\" is not registered");
    if (handleLoadItself) return StartRoutine(LoadItself(name));
    auto* manager = SceneLoadingManager::Instance();
    if (!manager) throw std::logic_error("[LoadSceneCtrl] No SceneLoadingManager to load \"" + name + "\"");
    return manager->LoadScene(name, showLoadingScreen, hideLoadingScreen);
}

// Taken by value so the suspended routine still owns the name after the caller's string is gone.
engine::Routine LoadSceneCtrl::LoadItself(std::string sceneName) {
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    while (!operation->isDone()) co_await engine::NextFrame{};
}

}  // namespace lexiburst
