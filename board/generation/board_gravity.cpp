/*
 * Copies the properties of each board column into a plain list, lets ColumnTileFalls work out the
 * falls from that list, and then replays them on the real cells by moving tile pointers. List and
 * board share row numbers, so the rows of a fall can be used directly to look up cells.
 */
#include "board/generation/board_gravity.h"

#include <vector>

#include "wordgrid/gravity/column_gravity.h"

namespace lexiburst {

void BoardGravity::ApplyGravityToBoard(BoardDataModel* board) {
    if (!board || !board->boardGridData.IsSet() || board->Rows() == 0 || board->Columns() == 0) return;
    for (std::int32_t column = 0; column < board->Columns(); ++column) ApplyGravityToColumn(*board, column);
}

void BoardGravity::ApplyGravityToColumn(BoardDataModel& board, std::int32_t column) {
    std::vector<ColumnGravityCell> cells(static_cast<std::size_t>(std::max(board.Rows(), 0)));
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        const auto cell = board.GetCell(row, column);
        // A missing cell keeps its default entry, so the list still has one entry per row.
        if (!cell) continue;
        cells[static_cast<std::size_t>(row)] = ColumnGravityCell{
            .exists = true,
            .immobile = cell->Immobile(),
            .blocksFallingTiles = cell->BlocksFallingTiles(),
            .takesTiles = !cell->HasDataPrevention(),
            .hasTile = cell->HasData(),
        };
    }
    for (const TileFall& fall : ColumnTileFalls(cells)) {
        const auto from = board.GetCell(fall.fromRow, column);
        board.GetCell(fall.toRow, column)->tileData = std::move(from->tileData);
        from->tileData = nullptr;
    }
}

}  // namespace lexiburst
