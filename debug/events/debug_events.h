#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// Requests to the debug tools.
struct DebugEvents {
    // Opens the debug sheet.
    static inline engine::Event<> ShowDebugSheet;
    // The on-screen debug labels were switched on or off (DebugState).
    static inline engine::Event<> OnScreenDebugEnabledChanged;
    // The on-screen word-generation report: replace it, or add to it.
    static inline engine::Event<std::string> SetDebugWordGenText;
    static inline engine::Event<std::string> AppendDebugWordGenText;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        ShowDebugSheet.Clear();
        OnScreenDebugEnabledChanged.Clear();
        SetDebugWordGenText.Clear();
        AppendDebugWordGenText.Clear();
    });
};

}  // namespace lexiburst
