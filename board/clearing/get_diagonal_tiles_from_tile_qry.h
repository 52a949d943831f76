#pragma once

#include <cstdint>
#include <vector>

#include "board/model/board_cells_collections.h"

namespace lexiburst {

struct GetDiagonalTilesFromTileQry {
    // The positions on both diagonals through (row, column) on a board of
    // rows x columns: the falling diagonal (row - column constant) top to
    // bottom, then the rising one (row + column constant) top to bottom. Each
    // position once, so the tile itself comes with the falling diagonal.
    // Empty for a position off the board.
    static std::vector<BoardPosition> Execute(std::int32_t row, std::int32_t column, std::int32_t rows,
                                              std::int32_t columns);
};

}  // namespace lexiburst
