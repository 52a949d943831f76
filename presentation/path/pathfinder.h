#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "foundation/records/direction.h"

namespace lexiburst {

// Finds a random self-avoiding path of a wanted length through a grid by a
// depth-first search that tries its steps in a shuffled order. Positions are
// (x, y) = (column, row); the visited flags are indexed [row][column].
class Pathfinder {
public:
    int rows = 0;
    int cols = 0;
    // Without an override, only to the next column or the next row.
    std::vector<engine::Vector2Int> directions{{0, 1}, {1, 0}};

    Pathfinder(int rows, int cols, const std::vector<Direction>& directionsOverride = {});

    // From a random start (column drawn first, then row); the start is not
    // tested against the visited flags.
    std::vector<engine::Vector2Int> GetPath(int maxPathLength, std::vector<std::vector<bool>>& visited);
    // Empty unless the start lies inside rows by cols and is not visited. On
    // success the path holds maxPathLength positions and they stay marked;
    // on failure the path is empty and the flags are as before.
    std::vector<engine::Vector2Int> GeneratePathFromStart(int startX, int startY, int rows, int cols,
                                                          int maxPathLength,
                                                          std::vector<std::vector<bool>>& visited);

private:
    bool Search(int x, int y, int rows, int cols, int maxPathLength, std::vector<std::vector<bool>>& visited,
                std::vector<engine::Vector2Int>& path);
};

}  // namespace lexiburst
