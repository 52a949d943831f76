#pragma once

#include "board/scoring/level_score_state.h"
#include "foundation/flow/installable_step.h"
#include "round/gameplay_ending/gameplay_ending_state.h"

namespace lexiburst {

// Returns the round's states to a fresh start before a level is played:
// the score and the end-of-round flag here, the rest of the round flow
// through the step it installs.
struct ResetBeforeGameplayCmd {
    static void Execute() {
        GameplayEndingState::GameEndTriggered = false;
        LevelScoreState::ResetBeforeGameplay();
        Step.Run();
    }

    static inline InstallableStep Step;
};

}  // namespace lexiburst
