/*
 * Gives one verdict per call: hold off, win or fail, with the actual ending left to
 * EndGameplayCmd.
 */
#include "round/level_end/check_level_end_conditions_cmd.h"

#include "board/moves/level_moves_state.h"
#include "foundation/start_up/game_state.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

void CheckLevelEndConditionsCmd::Check() {
    if (GameState::GetGameMode() == GameMode::Tutorial || GameplayEndingState::GameEndTriggered) return;
    const bool heldBack = DynamicGameElementState::DynamicElementsUpdatingWithCondition(
        [](const DynamicGameElementDataModel& element) { return element.PreventEndLevelConditionCheck; });
    if (heldBack) {
        // No verdict is given on this path, even if the missions are already complete or the moves
        // spent.
        GameplayEndingState::TriggerGameEndCheckRoutine();
    } else if (LevelMissionState::AllMissionsComplete()) {
        // Tested before the moves, so a last move that also completes the last mission wins the
        // round.
        EndGameplayCmd::Execute(GameEndReason::Success);
    } else if (LevelMovesState::IsGameOver()) {
        EndGameplayCmd::Execute(GameEndReason::Fail);
    }
}

}  // namespace lexiburst
