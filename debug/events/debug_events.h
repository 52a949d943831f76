#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// Requests to the debug tools.
struct DebugEvents {
    // Opens the debug sheet.
    static inline engine::Event<> ShowDebugSheet;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { ShowDebugSheet.Clear(); });
};

}  // namespace lexiburst
