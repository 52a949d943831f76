#pragma once

#include "mechanics/powerups/powerups_gameplay_state.h"
#include "meta/rewards/rewards_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/gameplay_ending/revive_state.h"

namespace lexiburst {

// Clears what the round left behind before its scene is left.
struct ResetAfterGameplayCmd {
    static void Execute() {
        PowerupsGameplayState::ResetAfterGame();
        GameplayEndingState::ResetAfterGameplay();
        ReviveState::ResetAfterGameplay();
        RewardsState::ResetAfterGameplay();
    }
};

}  // namespace lexiburst
