#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// How the debug tools and the game talk to each other.
struct DebugEvents {
    // The on-screen debug flag was written (DebugState), changed or not.
    static inline engine::Event<> OnScreenDebugEnabledChanged;
    // The on-screen word-generation report: replace it, or add to it.
    static inline engine::Event<std::string> SetDebugWordGenText;
    static inline engine::Event<std::string> AppendDebugWordGenText;
    // The leaderboards' debug flag was written (DebugState).
    static inline engine::Event<> OnLeaderboardDebugEnabledChanged;
    // The main menu's debug flag was written (DebugState).
    static inline engine::Event<> MainMenuDebugEnabledChanged;
    // Opens the scene's debug sheet, or leaves it for the game.
    static inline engine::Event<> ShowDebugSheet;
    static inline engine::Event<> HideDebugSheet;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        OnScreenDebugEnabledChanged.Clear();
        SetDebugWordGenText.Clear();
        AppendDebugWordGenText.Clear();
        OnLeaderboardDebugEnabledChanged.Clear();
        MainMenuDebugEnabledChanged.Clear();
        ShowDebugSheet.Clear();
        HideDebugSheet.Clear();
    });
};

}  // namespace lexiburst
