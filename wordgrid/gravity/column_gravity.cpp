/*
 * Works out the falls of one column in a single bottom-up pass that only reads the cells, leaving
 * the caller to move the tiles; an empty column gives no falls.
 */
#include "wordgrid/gravity/column_gravity.h"

namespace lexiburst {

std::vector<TileFall> ColumnTileFalls(std::span<const ColumnGravityCell> column) {
    const auto rows = static_cast<std::int32_t>(column.size());
    const auto isTarget = [&column](std::int32_t row) {
        const ColumnGravityCell& cell = column[static_cast<std::size_t>(row)];
        return cell.exists && !cell.immobile && cell.takesTiles;
    };

    std::vector<TileFall> falls;
    std::int32_t target = rows - 1;
    for (std::int32_t row = rows - 1; row >= 0; --row) {
        const ColumnGravityCell& cell = column[static_cast<std::size_t>(row)];
        if (!cell.exists) continue;
        if (cell.immobile) {
            // With four rows, row 3 empty, a non-blocking immobile cell at row 2 and tiles at rows
            // 1 and 0, the target stays 3 here, so the falls are 1 to 3, then 0 to 1.
            if (row == target || cell.blocksFallingTiles) target = row - 1;
            continue;
        }
        if (!cell.hasTile) continue;
        // Never past the tile's own row: a tile does not rise.
        while (target > row && !isTarget(target)) --target;
        if (target != row) falls.push_back(TileFall{row, target});
        // The row is taken even when the tile stayed put, so the next tile up has to land above
        // it.
        --target;
    }
    return falls;
}

}  // namespace lexiburst
