#pragma once

#include <cstdint>

namespace lexiburst {

struct BoardUtils {
    // Whether any cell of the sequence sits at (row, column). The cells are
    // pointers of any kind to records with `row` and `column`; empty ones are
    // skipped.
    template <typename Cells>
    static bool ContainsPosition(const Cells& cells, std::int32_t row, std::int32_t column) {
        for (const auto& cell : cells) {
            if (cell && cell->row == row && cell->column == column) return true;
        }
        return false;
    }
};

}  // namespace lexiburst
