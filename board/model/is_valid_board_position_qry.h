/*
 * Tests a zero-based position against a board's size: with 5 rows, row 4 passes and row 5 fails.
 */
#pragma once

#include <cstdint>

namespace lexiburst {

struct IsValidBoardPositionQry {
    static constexpr bool Execute(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns) {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }
};

}  // namespace lexiburst
