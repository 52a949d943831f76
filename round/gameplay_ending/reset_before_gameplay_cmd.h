#pragma once

#include "board/scoring/level_score_state.h"
#include "mechanics/powerups/powerups_gameplay_state.h"
#include "meta/rewards/rewards_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/gameplay_ending/revive_state.h"

namespace lexiburst {

// Returns the round's states to a fresh start before a level is played.
struct ResetBeforeGameplayCmd {
    static void Execute() {
        GameplayEndingState::ResetBeforeGameplay();
        PowerupsGameplayState::ResetBeforeGame();
        LevelScoreState::ResetBeforeGameplay();
        ReviveState::ResetBeforeGameplay();
        RewardsState::ResetBeforeGameplay();
    }
};

}  // namespace lexiburst
