#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct TutorialEvents {
    // The tutorial is set up: the board builds itself.
    static inline engine::Event<> TutorialInitialised;
    // Raised by the board once the tutorial board is revealed.
    static inline engine::Event<> TutorialStarted;
    static inline engine::Event<> TutorialStepStarted;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        TutorialInitialised.Clear();
        TutorialStarted.Clear();
        TutorialStepStarted.Clear();
    });
};

}  // namespace lexiburst
