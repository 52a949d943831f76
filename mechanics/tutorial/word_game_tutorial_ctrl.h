#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// Runs the tutorial's rounds in the gameplay scene: each played target word
// leads to the next step's board, the last step is played against the first
// level's missions and moves, and the end hands over to that level in the
// same scene. Acts only in Tutorial mode.
class WordGameTutorialCtrl : public engine::Behaviour {
protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine NextRound();
    engine::Routine FinishTutorial();
    // The last step plays for the first level: its missions show, and its
    // moves with one to spare for the tutorial's word.
    static void PrepareFirstLevel();
};

}  // namespace lexiburst
