#pragma once

#include "engine/core/reset_registry.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// How far the current round is from its end.
struct GameplayEndingState {
    // True from the end of a round until the next reset or a revive: no end
    // check runs and the level in progress is not saved meanwhile.
    static inline bool GameEndTriggered = false;

    // The round has ended: no more checks, and the waiting check goes.
    static void GameplayEnded();
    static void ResetBeforeGameplay();
    static void ResetAfterGameplay();

    // Waits, a frame at a time, until nothing holds the end check back and
    // then checks; a win that comes meanwhile ends the round at once. Only
    // one wait runs; it lives on the run-long routine host.
    static void TriggerGameEndCheckRoutine();
    static bool GameEndCheckRoutineRunning() { return _gameEndCheckRoutine.IsRunning(); }

private:
    static engine::Routine GameEndCheckRoutine();
    // Forgetting the wait also stops it: left on the run-long host it would
    // judge the next round.
    static void StopGameEndCheckRoutine();

    static inline engine::RoutineHandle _gameEndCheckRoutine;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        GameEndTriggered = false;
        _gameEndCheckRoutine = {};
    });
};

}  // namespace lexiburst
