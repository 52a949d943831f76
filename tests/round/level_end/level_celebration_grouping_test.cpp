/*
 * Checks how celebration stars are shared out among groups and which board tiles each group gets.
 * The plain grouping is tested for its star counts alone. The grid grouping gets its board through
 * a callback and hands each group copies of cells, picked from a region of the board. The picks
 * depend on the engine's shared random generator, so the fixture seeds it before each test.
 */
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/model/board_data_model.h"
#include "board/model/tile_cell_data.h"
#include "engine/core/random.h"
#include "round/level_end/level_celebration_grouping.h"
#include "tests/board/board_test_helpers.h"

namespace lexiburst {
namespace {

std::vector<int> StarCounts(const std::vector<StarGroupSpawnData>& groups) {
    std::vector<int> counts;
    for (const auto& group : groups) counts.push_back(group.NumStarsToSpawn);
    return counts;
}

struct StarsCase {
    int stars;
    int maxStars;
    std::vector<int> expected;
};

TEST(LevelCelebrationSpawnGroupingTest, SharesStarsFullestFirstWithOneForEveryGroup) {
    // Seven stars with at most 3 in a group make 3 + 2 + 2, and ten need a fourth group: 3 + 3 + 2
    // + 2. Three stars spread over three groups instead of filling one. Zero or fewer stars give
    // no groups, and a maximum of 0 works like 1.
    const std::vector<StarsCase> cases = {
        {7, 3, {3, 2, 2}}, {3, 3, {1, 1, 1}}, {10, 3, {3, 3, 2, 2}}, {1, 3, {1}},
        {2, 3, {1, 1}},    {0, 3, {}},        {-2, 3, {}},           {4, 0, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        LevelCelebrationSpawnGrouping grouping;
        EXPECT_EQ(StarCounts(grouping.GetStarGroups(c.stars, 10, c.maxStars, 5)), c.expected)
            << c.stars << " stars, at most " << c.maxStars;
    }
}

class GridSpatialPartitioningGroupingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(7); }

    std::vector<StarGroupSpawnData> Groups(std::shared_ptr<BoardDataModel> board, int stars, int moves,
                                           int maxTiles = 5) {
        // The lambda holds its own shared pointer, so the board lives as long as the grouping
        // does.
        GridSpatialPartitioningGrouping grouping([board] { return board; });
        return grouping.GetStarGroups(stars, moves, 3, maxTiles);
    }
};

TEST_F(GridSpatialPartitioningGroupingTest, EachGroupTakesDistinctTilesOfItsOwnRegion) {
    auto board = test::MakeLetterBoard(4, 4);
    const auto groups = Groups(board, 10, 8);  // 4 groups: 2 x 2 regions of 2 x 2 cells, 2 tiles each
    ASSERT_EQ(groups.size(), 4u);
    std::set<std::pair<int, int>> seen;
    std::set<int> regions;
    for (const auto& group : groups) {
        ASSERT_EQ(group.GroupTiles.size(), 2u);
        // Numbers the four regions from 0 to 3 by integer division: row 3, column 1 gives 1 * 2 +
        // 0 = 2.
        const int region = (group.GroupTiles[0]->row / 2) * 2 + group.GroupTiles[0]->column / 2;
        regions.insert(region);
        for (const auto& cell : group.GroupTiles) {
            EXPECT_EQ((cell->row / 2) * 2 + cell->column / 2, region);
            // insert reports false for a position already in the set, so this fails when two picks
            // share a tile.
            EXPECT_TRUE(seen.insert({cell->row, cell->column}).second);
            // A copy: emptying it later must not touch the live board.
            EXPECT_NE(cell, board->boardGridData(cell->row, cell->column));
            ASSERT_TRUE(cell->tileData);
        }
    }
    EXPECT_EQ(regions.size(), 4u);
}

TEST_F(GridSpatialPartitioningGroupingTest, TilesPerGroupFollowTheMovesWithinOneAndTheCap) {
    auto board = test::MakeLetterBoard(6, 6);
    // The moves are shared among three groups: 9 / 3 gives 3 tiles each, 60 / 3 would give 20 and
    // is cut to the cap of 5, and 0 or 2 moves still give 1.
    const std::vector<std::pair<int, std::size_t>> cases = {{0, 1}, {2, 1}, {9, 3}, {60, 5}};
    for (const auto& [moves, expected] : cases)
        for (const auto& group : Groups(board, 3, moves)) EXPECT_EQ(group.GroupTiles.size(), expected) << moves;
    // The minimum of one tile wins even over a cap of 0.
    for (const auto& group : Groups(board, 3, 60, 0)) EXPECT_EQ(group.GroupTiles.size(), 1u);
}

TEST_F(GridSpatialPartitioningGroupingTest, FewerTilesThanGroupsLeaveLaterGroupsALeftoverOrNone) {
    auto board = test::MakeLetterBoard(2, 2);
    // With these two corners emptied, only (0, 1) and (1, 0) still hold tiles. All four groups are
    // returned, so code that uses them has to expect a group without tiles.
    board->boardGridData(0, 0)->SetTileData(nullptr);
    board->boardGridData(1, 1)->SetTileData(nullptr);
    const auto groups = Groups(board, 10, 4);  // 4 groups, 2 tiles
    ASSERT_EQ(groups.size(), 4u);
    std::size_t total = 0;
    for (const auto& group : groups) {
        EXPECT_LE(group.GroupTiles.size(), 1u);
        total += group.GroupTiles.size();
    }
    EXPECT_EQ(total, 2u);
}

TEST_F(GridSpatialPartitioningGroupingTest, TheSameSeedGivesTheSameGroups) {
    auto board = test::MakeLetterBoard(5, 5);
    // Positions are compared because the cells are copies: their pointers would differ between two
    // calls even for the same picks.
    auto cells = [](const std::vector<StarGroupSpawnData>& groups) {
        std::vector<std::pair<int, int>> out;
        for (const auto& group : groups)
            for (const auto& cell : group.GroupTiles) out.emplace_back(cell->row, cell->column);
        return out;
    };
    const auto first = cells(Groups(board, 7, 12));
    // The first call has moved the generator on, so it has to go back to the seed from SetUp
    // before the second.
    engine::Random::InitState(7);
    EXPECT_EQ(cells(Groups(board, 7, 12)), first);
}

}  // namespace
}  // namespace lexiburst
