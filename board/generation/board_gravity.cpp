#include "board/generation/board_gravity.h"

namespace lexiburst {

void BoardGravity::ApplyGravityToBoard(BoardDataModel* board) {
    if (!board || !board->boardGridData.IsSet() || board->Rows() == 0 || board->Columns() == 0) return;
    for (std::int32_t column = 0; column < board->Columns(); ++column) ApplyGravityToColumn(*board, column);
}

void BoardGravity::ApplyGravityToColumn(BoardDataModel& board, std::int32_t column) {
    const auto isTarget = [&board, column](std::int32_t row) {
        const auto cell = board.GetCell(row, column);
        return cell && !cell->Immobile() && !cell->HasDataPrevention();
    };

    std::int32_t target = board.Rows() - 1;
    for (std::int32_t row = board.Rows() - 1; row >= 0; --row) {
        const auto cell = board.GetCell(row, column);
        if (!cell) continue;
        if (cell->Immobile()) {
            if (row == target || cell->BlocksFallingTiles()) target = row - 1;
            continue;
        }
        if (!cell->HasData()) continue;
        // Never past the tile's own row: a tile does not rise.
        while (target > row && !isTarget(target)) --target;
        if (target != row) {
            board.GetCell(target, column)->tileData = std::move(cell->tileData);
            cell->tileData = nullptr;
        }
        --target;
    }
}

}  // namespace lexiburst
