/*
 * Serves the worker's requests by looking up the board manager afresh on each call, so a request
 * made when none exists yields a null record or does nothing.
 */
#include "board/invisible_hand/board_manager_invisible_hand_board.h"

#include "board/manager/board_manager.h"
#include "board/manager/board_modified_cmd.h"
#include "board/tiles/tile_cell.h"

namespace lexiburst {

// The fallback also applies when a given manager has since gone, so callers must still expect
// null.
lexiburst::BoardManager* BoardManagerInvisibleHandBoard::Manager() const {
    if (auto* manager = _boardManager.Get()) return manager;
    return lexiburst::BoardManager::Instance();
}

std::shared_ptr<TileCellData> BoardManagerInvisibleHandBoard::GetLiveCellData(std::int32_t row,
                                                                             std::int32_t column) {
    auto* manager = Manager();
    if (!manager) return nullptr;
    TileCell* cell = manager->GetCell(row, column);
    return cell ? cell->Data() : nullptr;
}

void BoardManagerInvisibleHandBoard::RevealBoard() {
    if (auto* manager = Manager()) manager->LettersGenerated();
}

void BoardManagerInvisibleHandBoard::BoardModified() { BoardModifiedCmd::Execute(); }

}  // namespace lexiburst
