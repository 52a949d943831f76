#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// What the main menu's parts tell each other.
struct MainMenuEvents {
    // A level has been chosen: the gameplay scene is to be loaded.
    static inline engine::Event<> LoadToGameplay;
    static inline engine::Event<> ChaptersOpened;
    // Select the path tab, or the shop tab.
    static inline engine::Event<> OpenChapters;
    static inline engine::Event<> OpenShop;

private:
    static inline const bool _reset = engine::ResetRegistry::Register([] {
        LoadToGameplay.Clear();
        ChaptersOpened.Clear();
        OpenChapters.Clear();
        OpenShop.Clear();
    });
};

}  // namespace lexiburst
