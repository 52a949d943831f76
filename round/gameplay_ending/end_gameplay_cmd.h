#pragma once

#include "round/gameplay_ending/game_end_reason.h"

namespace lexiburst {

// Ends the round for the reason given: a win, a failure or a restart each
// run their steps, then the round is closed, counted as played and
// announced. A restart of a round that had already ended counts no second
// game.
struct EndGameplayCmd {
    static void Execute(GameEndReason reason);

private:
    static void SuccessSteps();
    static void FailureSteps();
    static void RestartSteps();
};

// Closes the round and counts it as played, without announcing it.
struct TriggerGameFinishedActionsCmd {
    static void Execute(GameEndReason reason);
};

}  // namespace lexiburst
