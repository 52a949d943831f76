/*
 * Checks the search for a path of a given number of cells over a grid of visited flags: which
 * starts and lengths work, which steps are taken and what stays marked. Points hold the column in
 * x and the row in y, while the grid is indexed by row first. An empty path means failure but is
 * also the result for length zero, so the tests count the marked cells too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "presentation/path/pathfinder.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using Grid = std::vector<std::vector<bool>>;

Grid Flags(int rows, int cols) { return Grid(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(cols), false)); }

int Marked(const Grid& grid) {
    int count = 0;
    for (const auto& row : grid)
        for (bool flag : row) count += flag ? 1 : 0;
    return count;
}

class PathfinderTest : public test::EngineTest {};

TEST_F(PathfinderTest, ALengthOfZeroSucceedsEmptyAndMarksNothing) {
    Pathfinder finder(3, 3);
    Grid visited = Flags(3, 3);
    EXPECT_TRUE(finder.GeneratePathFromStart(1, 1, 3, 3, 0, visited).empty());
    EXPECT_TRUE(finder.GetPath(0, visited).empty());
    EXPECT_EQ(Marked(visited), 0);
}

TEST_F(PathfinderTest, TheDefaultStepsGoOnlyToHigherColumnsOrRows) {
    Pathfinder finder(4, 4);
    Grid visited = Flags(4, 4);
    // Both default steps leave the grid from its last corner, so even two cells cannot be found.
    EXPECT_TRUE(finder.GeneratePathFromStart(3, 3, 4, 4, 2, visited).empty());
    EXPECT_EQ(Marked(visited), 0);

    // A path only ends where one more step is open, so the longest from the
    // corner stops one short of the far corner.
    EXPECT_TRUE(finder.GeneratePathFromStart(0, 0, 4, 4, 7, visited).empty());
    const auto path = finder.GeneratePathFromStart(0, 0, 4, 4, 6, visited);
    ASSERT_EQ(path.size(), 6u);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const engine::Vector2Int step = path[i] - path[i - 1];
        EXPECT_TRUE((step == engine::Vector2Int{0, 1}) || (step == engine::Vector2Int{1, 0}));
    }
    // Six cells are five steps, and each step raises x + y by one from 0.
    EXPECT_EQ(path.back().x + path.back().y, 5);
}

TEST_F(PathfinderTest, AStartOutsideOrVisitedGivesAnEmptyPath) {
    Pathfinder finder(3, 3);
    Grid visited = Flags(3, 3);
    // Row 1, column 2 is the last start in the list, written there as (2, 1).
    visited[1][2] = true;
    const engine::Vector2Int starts[] = {{-1, 0}, {3, 0}, {0, 3}, {0, -1}, {2, 1}};
    for (const engine::Vector2Int start : starts) {
        EXPECT_TRUE(finder.GeneratePathFromStart(start.x, start.y, 3, 3, 2, visited).empty()) << start.x << "," << start.y;
    }
    EXPECT_EQ(Marked(visited), 1);
}

TEST_F(PathfinderTest, ASuccessLeavesThePathMarkedAndAFailureLeavesTheFlagsAsTheyWere) {
    // All four directions are needed: steps that only go right or down make at most five cells in
    // a 3 x 3 grid.
    Pathfinder finder(3, 3, {Direction::North, Direction::East, Direction::South, Direction::West});
    Grid visited = Flags(3, 3);
    const auto path = finder.GeneratePathFromStart(0, 0, 3, 3, 8, visited);
    ASSERT_EQ(path.size(), 8u);
    EXPECT_EQ(Marked(visited), 8);
    for (const engine::Vector2Int p : path) EXPECT_TRUE(visited[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)]);

    // Coloured like a chessboard, five of the nine cells share the corners' colour. A walk over
    // all nine alternates colours and must start on one of those five, but (1, 0) is one of the
    // other four.
    Grid fresh = Flags(3, 3);
    // Eight cells and an open ninth are a walk over the whole 3 x 3 grid,
    // which cannot start beside a corner.
    EXPECT_TRUE(finder.GeneratePathFromStart(1, 0, 3, 3, 8, fresh).empty());
    EXPECT_EQ(Marked(fresh), 0);
}

TEST_F(PathfinderTest, AnOverrideReplacesTheStepsInItsOrder) {
    Pathfinder finder(2, 2, {Direction::South, Direction::NorthEast});
    // Rows count up towards the south, so South adds 1 to y and NorthEast takes 1 from it.
    EXPECT_EQ(finder.directions, (std::vector<engine::Vector2Int>{{0, 1}, {1, -1}}));
    EXPECT_EQ(Pathfinder(2, 2).directions, (std::vector<engine::Vector2Int>{{0, 1}, {1, 0}}));
}

}  // namespace
}  // namespace lexiburst
