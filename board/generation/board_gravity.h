#pragma once

#include <cstdint>

#include "board/model/board_data_model.h"

namespace lexiburst {

// Lets tiles fall towards the bottom row (the highest row number) of a board
// record. Only the cells' tile fields change: the tiles' back references and
// mechanic GUIDs are left for whoever applies the board.
struct BoardGravity {
    // Nothing for a board without a grid; otherwise every column, left to
    // right.
    static void ApplyGravityToBoard(BoardDataModel* board);
    // The column falls as ColumnTileFalls says.
    static void ApplyGravityToColumn(BoardDataModel& board, std::int32_t column);
};

}  // namespace lexiburst
