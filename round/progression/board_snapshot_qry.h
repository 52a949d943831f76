#pragma once

#include <cstdint>
#include <functional>

#include "board/model/starting_board_data_model.h"
#include "board/model/tile_cell_data.h"

namespace lexiburst {

// The board as a saved round keeps it: rows × columns entries in row-major
// order, none where the board has no cell. A cell without a tile is marked
// forceNullTileData; mechanics maps are keyed by the lower-case type name,
// leave out values of 0 and stay empty (written as null) when none remains.
struct BoardSnapshotQry {
    // The cell at a position, or nullptr for a hole.
    using CellAt = std::function<const TileCellData*(std::int32_t row, std::int32_t column)>;

    static StartingBoardDataModel Execute(std::int32_t rows, std::int32_t columns, const CellAt& cellAt);
    // The board manager's board.
    static StartingBoardDataModel Execute();
};

}  // namespace lexiburst
