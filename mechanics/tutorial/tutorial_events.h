#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct TutorialEvents {
    // The events are defined in tutorial_events.cpp, so that their destructors are not
    // compiled again in every file that includes this.
    // The tutorial is set up: the board builds the first step's board.
    static engine::Event<> TutorialInitialised;
    // Raised by the board once the first step's board is revealed.
    static engine::Event<> TutorialStarted;
    static engine::Event<> TutorialStepStarted;
    static engine::Event<> TutorialStepCompleted;
    static engine::Event<> TutorialCompleted;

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
