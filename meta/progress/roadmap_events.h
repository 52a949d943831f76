#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct RoadmapEvents {
    // The unlock popup has closed; the main-menu flow waits for it.
    static inline engine::Event<> RoadmapUnlockedPanelPopped;

private:
    static inline const bool _reset =
        engine::ResetRegistry::Register([] { RoadmapUnlockedPanelPopped.Clear(); });
};

}  // namespace lexiburst
