/*
 * Runs the powerup that discards the whole board in two stages. The functionality routine picks
 * the cells, waits, and hands the list to the visuals routine, which shakes, performs the discard
 * and waits for the board to settle. Control then returns to the functionality routine, which
 * announces the changed board and checks whether the level is over.
 */
#include "mechanics/powerups/board_blast_powerup.h"

#include "board/clearing/board_clearing_ctrl.h"
#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/manager/board_modified_cmd.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "mechanics/powerups/powerup_board_wait.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_constants.h"
#include "round/level_end/check_level_end_conditions_cmd.h"

namespace lexiburst {

TileCellDataList BoardBlastPowerupFunctionalityCtrl::DiscardableCells() {
    TileCellDataList cells;
    const BoardManager* board = BoardManager::Instance();
    if (!board) return cells;
    for (int row = 0; row < board->Rows(); ++row) {
        for (int column = 0; column < board->Columns(); ++column) {
            const TileCell* cell = board->GetCell(row, column);
            // Cells without a record are passed over, and the list holds clones instead of the
            // board's own records.
            if (cell && cell->Data() && cell->Discardable()) cells.push_back(cell->Data()->Clone());
        }
    }
    return cells;
}

engine::Routine BoardBlastPowerupFunctionalityCtrl::DoPowerupFunctionality() {
    engine::Log::Info("Board Blast functionality start!");
    auto results = std::make_shared<BoardBlastPowerupResultsDataModel>();
    // The cells are chosen before the delay, so the list describes the board as it was when the
    // powerup started.
    results->discardedCells = DiscardableCells();
    // A blast that can discard nothing would spend a powerup for nothing:
    // it fails, and the player keeps it.
    if (results->discardedCells.empty()) {
        PowerupFailed();
        co_return;
    }
    co_await engine::WaitForSeconds{delay};
    // The discard happens inside this wait, so the two commands below must stay after it to see
    // the board once it has settled.
    if (PowerupVisualsCtrl* visuals = powerupVisualsCtrl.Get()) co_await visuals->DoPowerupVisuals(results);
    BoardModifiedCmd::Execute();
    CheckLevelEndConditionsCmd::Execute();
    engine::Log::Info("Board Blast functionality finish!");
}

engine::Routine BoardBlastPowerupVisualsCtrl::DoPowerupVisuals(std::shared_ptr<BasePowerupsResultsDataModel> results) {
    const auto blast = std::dynamic_pointer_cast<BoardBlastPowerupResultsDataModel>(results);
    // Null results, or results of another powerup, end the routine before the shake or the
    // discard.
    if (!blast) co_return;
    GameEvents::ClearTargetWordText.Raise();
    const auto config = GetPowerupFromIdQry<BoardBlastPowerupConfigDataModel>::Execute(PowerupsConstants::PowerupBoardBlast);
    onShakeTrigger.Raise();
    co_await engine::WaitForSeconds{delayAfterCameraShake};
    BoardManager* board = BoardManager::Instance();
    BoardClearingCtrl* clearing = board ? board->sceneObject()->GetComponent<BoardClearingCtrl>() : nullptr;
    // Without a config the delay before new tiles is 0.
    if (clearing) co_await clearing->DiscardCells(blast->discardedCells, config ? config->delayBeforeNewTiles : 0.0f);
    co_await WaitForBoardToSettle();
}

}  // namespace lexiburst
