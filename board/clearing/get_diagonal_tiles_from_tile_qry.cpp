/*
 * Walks the two diagonals through a tile row by row, deriving each column from a constant
 * difference or sum.
 */
#include "board/clearing/get_diagonal_tiles_from_tile_qry.h"

#include <algorithm>

#include "board/model/is_valid_board_position_qry.h"

namespace lexiburst {

std::vector<BoardPosition> GetDiagonalTilesFromTileQry::Execute(std::int32_t row, std::int32_t column,
                                                                std::int32_t rows, std::int32_t columns) {
    std::vector<BoardPosition> positions;
    if (!IsValidBoardPositionQry::Execute(row, column, rows, columns)) return positions;

    // On 4 x 5, tile (1, 3) has difference -2 and gives (0, 2), (1, 3), (2, 4).
    const std::int32_t difference = row - column;
    for (std::int32_t r = std::max(0, difference); r < rows && r - difference < columns; ++r)
        positions.emplace_back(r, r - difference);

    const std::int32_t sum = row + column;
    // Starts at the first row whose column fits: sum 4 gives (0, 4), (2, 2), (3, 1).
    for (std::int32_t r = std::max(0, sum - (columns - 1)); r < rows && sum - r >= 0; ++r) {
        if (r == row) continue;  // the tile already came with the falling diagonal
        positions.emplace_back(r, sum - r);
    }
    return positions;
}

}  // namespace lexiburst
