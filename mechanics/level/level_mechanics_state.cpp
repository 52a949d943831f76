/*
 * Fills the shared level state: the enabled kinds from a level, the amounts from the live board.
 */
#include "mechanics/level/level_mechanics_state.h"

#include "board/manager/board_manager.h"
#include "board/manager/board_modified_cmd.h"
#include "mechanics/level/get_mechanics_enabled_for_level_qry.h"

namespace lexiburst {

void LevelMechanicsState::SetNewLevelMechanicsEnabled(const std::shared_ptr<LevelDataModel>& level) {
    MechanicsEnabled = GetMechanicsEnabledForLevelQry::Execute(level);
}

void LevelMechanicsState::RecalculateMechanicsOnBoard() {
    BoardManager* manager = BoardManager::Instance();
    // Without a manager or a board the previous counts stay as they are; they are not cleared.
    if (!manager) return;
    const auto board = manager->GetBoardDataModel();
    if (!board) return;
    boardMechanicAmounts.RecalculateMechanicsOnBoard(*board);
}

}  // namespace lexiburst
