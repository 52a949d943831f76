/*
 * Runs a scene change as one routine that announces its phases by event. LoadScene checks the name
 * and starts LoadSequence, which optionally shows the screen and waits for the fade, loads the
 * scene, waits for busy loading elements and optionally hides the screen. The order matters to
 * listeners: SceneLoadingFinished comes once the scene is in, LoadingFinished only after the
 * elements and any fade-out.
 */
#include "foundation/scenes/scene_loading_manager.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "foundation/scenes/scene_loading_elements_manager.h"
#include "foundation/scenes/scene_management_events.h"

namespace lexiburst {

engine::RoutineHandle SceneLoadingManager::LoadScene(std::string sceneName, bool showLoadingScreen,
                                                     bool hideLoadingScreen) {
    if (!engine::SceneManager::IsRegistered(sceneName))
        throw std::invalid_argument("[SceneLoadingManager] Scene \"" + sceneName + "\" is not registered");
    return StartRoutine(LoadSequence(std::move(sceneName), showLoadingScreen, hideLoadingScreen));
}

engine::Routine SceneLoadingManager::LoadSequence(std::string sceneName, bool showLoadingScreen,
                                                  bool hideLoadingScreen) {
    SceneManagementEvents::LoadingBegin.Raise(sceneName);
    if (showLoadingScreen) {
        SceneManagementEvents::ShowLoadingScreen.Raise();
        co_await engine::WaitForSecondsRealtime{loadingFadeTime};
    }

    SceneManagementEvents::SceneLoadingBegin.Raise(sceneName);
    double elapsed = 0.0;
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    while (true) {
        // Both conditions must hold. With minLoadingTime 0.5 and frames of 0.2 s, a scene ready at
        // once still waits through elapsed 0, 0.2 and 0.4 and finishes at 0.6.
        if (operation->isDone() && elapsed >= minLoadingTime) {
            SceneManagementEvents::SceneLoadingFinished.Raise(sceneName);
            break;
        }
        elapsed += engine::Time::unscaledDeltaTime;
        SceneManagementEvents::SceneLoadingProgress.Raise(sceneName, operation->progress());
        co_await engine::NextFrame{};
    }

    while (SceneLoadingElementsManager::IsAnyLoading()) co_await engine::NextFrame{};

    // Resources are read on demand and never cached, so a load leaves
    // nothing unreferenced to release.

    if (hideLoadingScreen) {
        SceneManagementEvents::HideLoadingScreen.Raise();
        co_await engine::WaitForSecondsRealtime{loadingFadeTime};
    }
    // Raised even when the screen is left up, and after any fade so the bar stays until then.
    SceneManagementEvents::SetSceneLoadingBarActive.Raise(false);
    SceneManagementEvents::LoadingFinished.Raise(sceneName);
}

}  // namespace lexiburst
