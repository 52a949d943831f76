/*
 * Builds a random path by backtracking: the public methods pick or check a start, and Search
 * extends the path one cell at a time until it is long enough or every step is blocked. The
 * caller's flag grid is the shared state, marked on the way in and unmarked on the way back. Flags
 * left marked by one successful call therefore block those cells for the next call on the same
 * grid.
 */
#include "presentation/path/pathfinder.h"

#include <string>

#include "foundation/random/collection_utils.h"
#include "foundation/random/random_utils.h"

namespace lexiburst {

namespace {

// In a grid of 3 rows and 5 columns, (4, 2) is inside and (2, 4) is not.
bool Inside(int x, int y, int rows, int cols) { return x >= 0 && x < cols && y >= 0 && y < rows; }

// A flag outside the caller's grid reads as visited, so a short grid can
// never be indexed out of range.
bool IsVisited(const std::vector<std::vector<bool>>& visited, int x, int y) {
    if (y < 0 || y >= static_cast<int>(visited.size())) return true;
    const auto& row = visited[static_cast<std::size_t>(y)];
    return x < 0 || x >= static_cast<int>(row.size()) || row[static_cast<std::size_t>(x)];
}

// A cell outside the flag grid reads as visited, so marking it returns at once, and unmarking it
// is stopped by the bounds checks below.
void Mark(std::vector<std::vector<bool>>& visited, int x, int y, bool on) {
    if (IsVisited(visited, x, y) == on) return;
    if (y < 0 || y >= static_cast<int>(visited.size())) return;
    auto& row = visited[static_cast<std::size_t>(y)];
    if (x >= 0 && x < static_cast<int>(row.size())) row[static_cast<std::size_t>(x)] = on;
}

}  // namespace

Pathfinder::Pathfinder(int rowCount, int colCount, const std::vector<Direction>& directionsOverride)
    : rows(rowCount), cols(colCount) {
    // An empty override keeps the default steps; any other replaces them, and directions without
    // an entry in the table are dropped.
    if (directionsOverride.empty()) return;
    directions.clear();
    for (Direction direction : directionsOverride) {
        const auto step = DirectionValues::Directions.find(direction);
        if (step != DirectionValues::Directions.end()) directions.push_back({step->second.column, step->second.row});
    }
}

std::vector<engine::Vector2Int> Pathfinder::GetPath(int maxPathLength, std::vector<std::vector<bool>>& visited) {
    const int startX = RandomUtils::Range(0, cols);
    const int startY = RandomUtils::Range(0, rows);
    // Kept for a debugger: the search's grid and length.
    const std::string diagnostic = "[Pathfinder][GenerateRandomPath] -> " + std::to_string(rows) + "," +
                                   std::to_string(cols) + "," + std::to_string(maxPathLength);
    (void)diagnostic;
    std::vector<engine::Vector2Int> path;
    if (!Search(startX, startY, rows, cols, maxPathLength, visited, path)) path.clear();
    return path;
}

std::vector<engine::Vector2Int> Pathfinder::GeneratePathFromStart(int startX, int startY, int rowCount, int colCount,
                                                                  int maxPathLength,
                                                                  std::vector<std::vector<bool>>& visited) {
    std::vector<engine::Vector2Int> path;
    if (!Inside(startX, startY, rowCount, colCount) || IsVisited(visited, startX, startY)) return path;
    if (!Search(startX, startY, rowCount, colCount, maxPathLength, visited, path)) path.clear();
    return path;
}

bool Pathfinder::Search(int x, int y, int rowCount, int colCount, int maxPathLength,
                        std::vector<std::vector<bool>>& visited, std::vector<engine::Vector2Int>& path) {
    // Tested before the cell is added, so the call that finds the path full adds nothing: for a
    // length of 3, the fourth nested call returns true. A length of 0 succeeds with an empty path.
    if (static_cast<int>(path.size()) >= maxPathLength) return true;
    const bool wasVisited = IsVisited(visited, x, y);
    Mark(visited, x, y, true);
    path.push_back({x, y});
    // A copy for each call, since deeper calls shuffle their own while this loop is still running.
    std::vector<engine::Vector2Int> steps = directions;
    CollectionUtils::ShuffleUsingFisherYates(steps);
    for (const engine::Vector2Int& step : steps) {
        const int nx = x + step.x;
        const int ny = y + step.y;
        if (!Inside(nx, ny, rowCount, colCount) || IsVisited(visited, nx, ny)) continue;
        if (Search(nx, ny, rowCount, colCount, maxPathLength, visited, path)) return true;
    }
    // A random start may have been marked already: a failure leaves the
    // caller's flags as they were given.
    if (!wasVisited) Mark(visited, x, y, false);
    // Undoes the push above, so the calling level tries its next step with the path as it was.
    path.pop_back();
    return false;
}

}  // namespace lexiburst
