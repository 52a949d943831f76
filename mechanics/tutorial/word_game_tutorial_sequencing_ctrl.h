#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Turns the tutorial's events into the scene's own (one per step where the
// scene has one) and reports each step's start to the first-time-user
// funnel.
class WordGameTutorialSequencingCtrl : public engine::Behaviour {
public:
    engine::Event<> tutorialInitialised;
    engine::Event<> tutorialStarted;
    engine::Event<> tutorialCompleted;
    // Indexed by step; a step past the end has none.
    std::vector<engine::Event<>> tutorialStepStarted;
    std::vector<engine::Event<>> tutorialStepCompleted;

protected:
    void OnEnable() override;

private:
    static void RaiseForCurrentStep(std::vector<engine::Event<>>& events);
};

}  // namespace lexiburst
