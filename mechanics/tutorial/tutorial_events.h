#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct TutorialEvents {
    // The tutorial is set up: the board builds the first step's board.
    static inline engine::Event<> TutorialInitialised;
    // Raised by the board once the first step's board is revealed.
    static inline engine::Event<> TutorialStarted;
    static inline engine::Event<> TutorialStepStarted;
    static inline engine::Event<> TutorialStepCompleted;
    static inline engine::Event<> TutorialCompleted;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        TutorialInitialised.Clear();
        TutorialStarted.Clear();
        TutorialStepStarted.Clear();
        TutorialStepCompleted.Clear();
        TutorialCompleted.Clear();
    });
};

}  // namespace lexiburst
