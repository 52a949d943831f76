/*
 * Holds the flag that marks a round as ended and runs the single wait that leads to the end check.
 * The wait looks at the registered board elements and the missions once a frame, and ends either
 * in the level's end check or directly in a win. Both resets and the end of a round stop a wait
 * that is still pending.
 */
#include "round/gameplay_ending/gameplay_ending_state.h"

#include "foundation/waits/coroutine_helper.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

namespace {

// A registered TilesMoving or Mechanic_Apples holds the check back; Powerups alone does not, as
// its flag is false.
bool EndCheckHeldBack() {
    return DynamicGameElementState::DynamicElementsUpdatingWithCondition(
        [](const DynamicGameElementDataModel& element) { return element.PreventEndLevelConditionCheck; });
}

}  // namespace

void GameplayEndingState::GameplayEnded() {
    GameEndTriggered = true;
    StopGameEndCheckRoutine();
}

void GameplayEndingState::ResetBeforeGameplay() {
    GameEndTriggered = false;
    StopGameEndCheckRoutine();
}

void GameplayEndingState::ResetAfterGameplay() {
    GameEndTriggered = false;
    StopGameEndCheckRoutine();
}

void GameplayEndingState::TriggerGameEndCheckRoutine() {
    if (_gameEndCheckRoutine.IsRunning()) return;
    // Kept in a local first: if the first pass finishes at once, storing its handle could
    // overwrite that of a newer wait started during the check.
    auto handle = CoroutineHelper::Instance().StartRoutine(GameEndCheckRoutine());
    // The first pass runs at once and may already have ended the wait.
    if (handle.IsRunning()) _gameEndCheckRoutine = handle;
}

engine::Routine GameplayEndingState::GameEndCheckRoutine() {
    while (true) {
        if (!EndCheckHeldBack()) {
            // Forgotten before the check, so that a round end reached from it finds no handle to
            // stop and a new wait can be started.
            _gameEndCheckRoutine = {};
            CheckLevelEndConditionsCmd::Execute();
            co_return;
        }
        // A won level does not wait for moving tiles or apples.
        if (LevelMissionState::AllMissionsComplete()) {
            EndGameplayCmd::Execute(GameEndReason::Success);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void GameplayEndingState::StopGameEndCheckRoutine() {
    const auto handle = _gameEndCheckRoutine;
    _gameEndCheckRoutine = {};
    if (handle.IsRunning() && CoroutineHelper::Exists()) CoroutineHelper::Instance().StopRoutine(handle);
}

}  // namespace lexiburst
