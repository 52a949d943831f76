#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// Every scene change of the game goes through here: fade the loading screen
// in, load the scene, keep the screen up for at least `minLoadingTime` and
// while loading elements are busy, fade it out. Each phase is announced on
// SceneManagementEvents. Kept across scene loads; timed waits use real time.
class SceneLoadingManager : public Singleton<SceneLoadingManager> {
public:
    float minLoadingTime = 0.0f;   // seconds
    float loadingFadeTime = 0.0f;  // seconds

    SceneLoadingManager() { dontDestroyOnLoad = true; }

    float LoadingFadeTime() const { return loadingFadeTime; }

    // Starts the load sequence on this manager; nothing cancels it. An
    // unknown scene is refused at once with std::invalid_argument, before
    // any event, so no loading screen is left up.
    engine::RoutineHandle LoadScene(std::string sceneName, bool showLoadingScreen = true,
                                    bool hideLoadingScreen = true);

private:
    engine::Routine LoadSequence(std::string sceneName, bool showLoadingScreen, bool hideLoadingScreen);
};

}  // namespace lexiburst
