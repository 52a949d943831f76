/*
 * Groups (row, column) positions of a board into separate lists; nothing here keeps the lists
 * exclusive, so one position can stand in several of them.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace lexiburst {

using BoardPosition = std::pair<std::int32_t, std::int32_t>;  // (row, column)

struct BoardCellsCollections {
    std::vector<BoardPosition> emptyCells;
    std::vector<BoardPosition> allCells;
    std::vector<BoardPosition> noneEmptyCells;
    std::vector<BoardPosition> goalStartingWithCells;
    std::vector<BoardPosition> goalContainingCells;
    std::vector<BoardPosition> goalEndingWithCells;
};

}  // namespace lexiburst
