/*
 * Checks which extra cells a played path clears from the board under four rules gated by word
 * length: around a tile, along its row and column, along its diagonals, and over the full board.
 * The fixture lays out a board with two special cells and a path of clones; tests pass the path or
 * a prefix of it to the collector and compare the resulting coordinates. Order matters in those
 * lists, because the rules run in a fixed sequence and a cell belongs to the first rule that
 * reaches it. The last tests call the position helpers directly, without a board.
 */
#include "board/clearing/extra_clear_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/clearing/get_diagonal_tiles_from_tile_qry.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "tests/board/board_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::MakeLetterBoard;
using test::MechanicWith;

// Keeps the given order and any repeats, so a comparison fails on a wrong order or a doubled cell
// too.
std::vector<BoardPosition> Positions(const TileCellDataList& cells) {
    std::vector<BoardPosition> positions;
    for (const auto& cell : cells) positions.emplace_back(cell->row, cell->column);
    return positions;
}

// The path holds clones, so the rules cannot recognise a path cell by comparing pointers with the
// board. Each position has to exist on the board, since the cell is dereferenced at once.
TileCellDataList PathOf(const BoardDataModel& board, const std::vector<BoardPosition>& positions) {
    TileCellDataList path;
    for (const auto& [row, column] : positions) path.push_back(board.GetCell(row, column)->Clone());
    return path;
}

// Each argument is the shortest word length that earns its rule, and a length equal to it is
// enough. Around works from the path's last tile and the axes from its first, so on the fixture's
// path they start from (1, 3) and (4, 0).
ExtraClearRules::Configs AllRules(int around, int axes, int diagonal, int fullBoard) {
    ExtraClearRules::Configs configs;
    configs.around = std::make_shared<ClearAroundConfigDataModel>();
    configs.around->enabled = true;
    configs.around->clearAroundRequiredWordLength = around;
    configs.around->clearAroundEndTile = true;
    configs.axes = std::make_shared<ClearAxesConfigDataModel>();
    configs.axes->enabled = true;
    configs.axes->clearVerticalAxisEnabled = true;
    configs.axes->clearVerticalAxisRequiredWordLength = axes;
    configs.axes->clearHorizontalAxisEnabled = true;
    configs.axes->clearHorizontalAxisRequiredWordLength = axes;
    configs.axes->clearAxesStartTile = true;
    configs.diagonal = std::make_shared<ClearDiagonalConfigDataModel>();
    configs.diagonal->enabled = true;
    configs.diagonal->clearDiagonalRequiredWordLength = diagonal;
    configs.fullBoard = std::make_shared<ClearFullBoardConfigDataModel>();
    configs.fullBoard->enabled = true;
    configs.fullBoard->clearFullBoardRequiredWordLength = fullBoard;
    return configs;
}

class ExtraClearRulesTest : public test::EngineTest {
protected:
    // A 5 x 5 board and a nine-cell path from the bottom left corner, ending
    // at (1, 3). (0, 1) refuses clears; (3, 1) refuses them too but forces a
    // fake clear.
    void SetUp() override {
        board = MakeLetterBoard(5, 5);
        // The refusal sits on the cell here and on the tile for the camera, so both mechanic
        // containers are covered.
        board->GetCell(0, 1)->cellMechanics().Add(MechanicWith<PreventClearMechanicComponent>(MechanicType::Box));
        auto camera = MechanicWith<PreventClearMechanicComponent>(MechanicType::Camera);
        GenerateMechanicDataContainerQry::AddComponent<ForceFakeClearMechanicComponent>(*camera);
        board->GetCell(3, 1)->tileData->tileMechanics().Add(camera);
        path = PathOf(*board, {{4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {1, 3}});
    }

    std::shared_ptr<BoardDataModel> board;
    TileCellDataList path;
};

TEST_F(ExtraClearRulesTest, NineLetterWordClearsAroundAxesDiagonalsThenTheRestEachCellOnce) {
    PlayedWordDataModel word;
    word.wordPath = path;
    ExtraClearRules::CollectExtraClearedCells(*board, word, AllRules(5, 6, 8, 9));

    // The neighbours of (1, 3) in board order; (1, 2) and (2, 2) drop out as path cells.
    const std::vector<BoardPosition> around = {{2, 3}, {2, 4}, {1, 4}, {0, 4}, {0, 3}, {0, 2}};
    // Column 0 gives rows 0 to 3, then row 4 gives only columns 3 and 4, because columns 1 and 2
    // are on the path.
    const std::vector<BoardPosition> axes = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 3}, {4, 4}};
    // The diagonals through (1, 3) also meet (0, 2), (2, 4) and (0, 4), taken by the around rule,
    // and the path cells (2, 2) and (4, 0).
    const std::vector<BoardPosition> diagonal = {{3, 1}};
    // Nine path cells and 15 extras make 24 of 25: (0, 1) refuses even the full board clear.
    const std::vector<BoardPosition> rest = {{3, 3}, {3, 4}};
    std::vector<BoardPosition> expected;
    for (const auto* part : {&around, &axes, &diagonal, &rest}) expected.insert(expected.end(), part->begin(), part->end());

    EXPECT_EQ(Positions(word.extraClearedCells), expected);
    EXPECT_TRUE(word.fullBoardClear);
    // Clones: the board's records stay the board's own.
    for (const auto& cell : word.extraClearedCells) {
        const auto source = board->GetCell(cell->row, cell->column);
        EXPECT_NE(cell, source);
        EXPECT_EQ(cell->Guid, source->Guid);
    }
}

TEST_F(ExtraClearRulesTest, EachRuleWaitsForItsLength) {
    struct Case {
        std::size_t length;
        std::size_t expectedCount;
        bool fullBoard;
    };
    // The path's prefixes: each keeps its own last tile, so only the count of
    // rules that apply is checked, against the full result where they all do.
    const std::vector<Case> cases = {{4, 0, false}, {9, 15, true}};
    // Four cells fall short of the lowest threshold, 5, while nine meet the highest, 9, exactly.
    for (const auto& c : cases) {
        const TileCellDataList prefix(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(c.length));
        const auto result = ExtraClearRules::Collect(*board, prefix, AllRules(5, 6, 8, 9));
        EXPECT_EQ(result.cells.size(), c.expectedCount) << c.length;
        EXPECT_EQ(result.fullBoardClear, c.fullBoard) << c.length;
    }

    // Eight cells ending at (1, 2): around (1, 2), axes through (4, 0), the
    // diagonals through (1, 2), and no full board.
    const TileCellDataList eight(path.begin(), path.begin() + 8);
    const auto result = ExtraClearRules::Collect(*board, eight, AllRules(5, 6, 8, 9));
    EXPECT_FALSE(result.fullBoardClear);
    // The falling diagonal through (1, 2) holds (0, 1), refused, (2, 3), taken, and (3, 4), new.
    // The rising one adds nothing: (0, 3) and (3, 0) are taken and (2, 1) is on the path.
    EXPECT_EQ(Positions(result.cells),
              (std::vector<BoardPosition>{{2, 3}, {1, 3}, {0, 3}, {0, 2},                  // around, (0, 1) refused
                                          {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 3}, {4, 4},  // axes
                                          {3, 4}}));  // diagonals: (3, 0) is in already
}

TEST_F(ExtraClearRulesTest, MissingOrDisabledRecordsClearNothing) {
    // The path meets a required length of 1 for each rule, so only the disabled flag or the null
    // record can hold a rule back.
    auto configs = AllRules(1, 1, 1, 1);
    configs.around->enabled = false;
    configs.axes = nullptr;
    configs.diagonal->enabled = false;
    configs.fullBoard = nullptr;
    const auto result = ExtraClearRules::Collect(*board, path, configs);
    EXPECT_TRUE(result.cells.empty());
    EXPECT_FALSE(result.fullBoardClear);
    EXPECT_TRUE(ExtraClearRules::Collect(*board, path, ExtraClearRules::Configs::From(nullptr)).cells.empty());
}

TEST(ExtraClearRulesFullBoard, IsEarnedEvenWhenNothingIsLeftToAdd) {
    const auto small = MakeLetterBoard(3, 3);
    const auto snake = PathOf(*small, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    ExtraClearRules::Configs configs;
    configs.fullBoard = std::make_shared<ClearFullBoardConfigDataModel>();
    configs.fullBoard->enabled = true;
    // The snake covers all nine cells, so the flag has to follow from the word's length and not
    // from the number of cells added.
    const auto result = ExtraClearRules::Collect(*small, snake, configs);
    EXPECT_TRUE(result.cells.empty());
    EXPECT_TRUE(result.fullBoardClear);
}

TEST_F(ExtraClearRulesTest, OneCellPathUsesItsTileOnceForTheAxes) {
    auto configs = AllRules(99, 1, 99, 99);
    // Start and end are the same tile here, yet column 4 is collected once. The lengths of 99 keep
    // the other rules out.
    configs.axes->clearAxesEndTile = true;
    configs.axes->clearHorizontalAxisEnabled = false;
    const auto result = ExtraClearRules::Collect(*board, PathOf(*board, {{2, 4}}), configs);
    EXPECT_EQ(Positions(result.cells), (std::vector<BoardPosition>{{0, 4}, {1, 4}, {3, 4}, {4, 4}}));
}

TEST_F(ExtraClearRulesTest, ExtraCellTest) {
    EXPECT_FALSE(ExtraClearRules::ValidateExtraCellForClear(path, *board->GetCell(1, 3)));  // on the path
    EXPECT_FALSE(ExtraClearRules::ValidateExtraCellForClear(path, *board->GetCell(0, 1)));  // prevented
    EXPECT_TRUE(ExtraClearRules::ValidateExtraCellForClear(path, *board->GetCell(3, 1)));   // fake clear forced
    EXPECT_TRUE(ExtraClearRules::ValidateExtraCellForClear(path, *board->GetCell(0, 0)));
}

// The arguments are row, column, row count and column count. Through (2, 1) the falling line keeps
// row minus column at 1 and the rising line keeps row plus column at 3; the tile itself is listed
// in the falling part only.
TEST(GetDiagonalTilesFromTileQry, FallingTopToBottomThenRisingTheTileOnce) {
    // 4 rows x 5 columns, through (2, 1).
    EXPECT_EQ(GetDiagonalTilesFromTileQry::Execute(2, 1, 4, 5),
              (std::vector<BoardPosition>{{1, 0}, {2, 1}, {3, 2}, {0, 3}, {1, 2}, {3, 0}}));
    // A corner has one long diagonal and the tile alone on the other.
    EXPECT_EQ(GetDiagonalTilesFromTileQry::Execute(0, 0, 3, 3),
              (std::vector<BoardPosition>{{0, 0}, {1, 1}, {2, 2}}));
    // Row 3 is off a board of 3 rows, so the result is empty even though (2, 1) and (1, 2) lie on
    // its rising diagonal.
    EXPECT_TRUE(GetDiagonalTilesFromTileQry::Execute(3, 0, 3, 3).empty());
}

// The walk starts at row + 1 and passes column + 1, row - 1 and column - 1 in turn. At a corner
// the positions off the board drop out and the other three keep their order.
TEST(ExtraClearRulesNeighbours, FixedOrderOfTheBoard) {
    EXPECT_EQ(ExtraClearRules::GetSurroundingPositions(1, 1, 3, 3),
              (std::vector<BoardPosition>{{2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(ExtraClearRules::GetSurroundingPositions(0, 0, 3, 3),
              (std::vector<BoardPosition>{{1, 0}, {1, 1}, {0, 1}}));
}

}  // namespace
}  // namespace lexiburst
