/*
 * Carries scene-loading signals as static events, so whoever raises them and whoever listens need
 * no reference to each other. Static events keep their listeners until told otherwise, so a
 * callback in the engine's reset registry clears them all.
 */
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// The phases of a scene load, in the order a load raises them, and the
// loading bar's controls.
struct SceneManagementEvents {
    static inline engine::Event<const std::string&> LoadingBegin;
    static inline engine::Event<const std::string&> SceneLoadingBegin;
    static inline engine::Event<> ShowLoadingScreen;
    static inline engine::Event<const std::string&, float> SceneLoadingProgress;  // progress 0..1
    static inline engine::Event<const std::string&> SceneLoadingFinished;
    static inline engine::Event<> HideLoadingScreen;
    static inline engine::Event<const std::string&> LoadingFinished;
    static inline engine::Event<bool> SetSceneLoadingBarActive;
    static inline engine::Event<float> SceneLoadingElementsProgress;  // overall progress 0..1

private:
    // The bool exists only for its initialiser, which registers the callback during static
    // initialisation. An event added above needs its own Clear here, or its listeners outlast a
    // reset.
    static inline const bool _reset = engine::ResetRegistry::Register([] {
        LoadingBegin.Clear();
        SceneLoadingBegin.Clear();
        ShowLoadingScreen.Clear();
        SceneLoadingProgress.Clear();
        SceneLoadingFinished.Clear();
        HideLoadingScreen.Clear();
        LoadingFinished.Clear();
        SetSceneLoadingBarActive.Clear();
        SceneLoadingElementsProgress.Clear();
    });
};

}  // namespace lexiburst
