#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lexiburst {

// One cell of a board column as gravity sees it.
struct ColumnGravityCell {
    // False where the board has no cell at this row.
    bool exists = false;
    bool immobile = false;
    bool blocksFallingTiles = false;
    // False for a cell that never takes a tile.
    bool takesTiles = true;
    bool hasTile = false;
};

struct TileFall {
    std::int32_t fromRow = 0;
    std::int32_t toRow = 0;
};

// Where the tiles of one column fall, towards the bottom (the last row).
// Rows are walked bottom-up with a target row. An immobile cell keeps its
// tile and lets tiles above fall past it, unless it stands at the target or
// blocks falling tiles, when the target moves above it. A tile falls to the
// lowest free target; immobile cells and cells that never take a tile are
// never targets. The falls are given bottom-up, in the order to apply them.
std::vector<TileFall> ColumnTileFalls(std::span<const ColumnGravityCell> column);

}  // namespace lexiburst
