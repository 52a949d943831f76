/*
 * Pins down the board model's copying, look-ups and random picks, together with the position
 * helpers and the copy of a played word. Most tests start from a small lettered board, change one
 * thing and compare cells by pointer, so they tell the same object from an equal one. Rows come
 * before columns in each call, and both count from 0. Reading a position outside the board through
 * GetCell gives null, whereas going straight to the grid slot throws.
 */
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "board/model/board_data_model.h"
#include "board/model/board_utils.h"
#include "board/model/is_valid_board_position_qry.h"
#include "board/model/played_word_data_model.h"
#include "engine/core/random.h"
#include "foundation/random/tracked_random.h"
#include "mechanics/model/mechanic_components.h"
#include "tests/board/board_test_helpers.h"

namespace lexiburst {
namespace {

using test::MakeLetterBoard;
using test::MechanicWith;

TEST(BoardDataModelTest, CloneSharesNothingMutableWithItsSource) {
    auto source = MakeLetterBoard(3, 4);
    const auto sourceCell = source->GetCell(1, 2);
    // The source gets a cell mechanic with a component, a tile mechanic and a flag, so that each
    // nested level a shallow copy might share has something to compare later.
    sourceCell->cellMechanics().Add(MechanicWith<CellPositionLockedMechanicComponent>(MechanicType::Ice, 2));
    sourceCell->tileData->tileMechanics().Add(MechanicType::Box, 1);
    sourceCell->locked = true;

    const auto clone = source->Clone();
    ASSERT_EQ(clone->Rows(), 3);
    ASSERT_EQ(clone->Columns(), 4);
    const auto cell = clone->GetCell(1, 2);
    ASSERT_NE(cell, sourceCell);
    // The clone is a new object under the same guid, so a guid finds the matching cell in either
    // board, while pointers must not be compared across boards.
    EXPECT_EQ(cell->Guid, sourceCell->Guid);
    EXPECT_EQ(cell->tileData->Guid, sourceCell->tileData->Guid);
    EXPECT_TRUE(cell->locked);
    EXPECT_EQ(cell->row, 1);
    EXPECT_EQ(cell->column, 2);
    EXPECT_EQ(cell->tileData->cellData(), cell);  // the cloned tile points at the cloned cell
    EXPECT_EQ(cell->cellMechanics().Get(MechanicType::Ice)->cellGuid, cell->Guid);

    // Change everything the clone holds.
    cell->tileData->SetLetterData(LetterData{"z", 10, "changed"});
    cell->cellMechanics().Get(MechanicType::Ice)->value = 0;
    cell->cellMechanics().Get(MechanicType::Ice)->components.clear();
    cell->tileData->tileMechanics().Remove(MechanicType::Box);
    cell->locked = false;
    clone->GetCell(0, 0)->SetTileData(nullptr);
    // boardGridData gives access to the slot itself, so this empties the clone's grid and not
    // merely a cell in it.
    clone->boardGridData(2, 3) = nullptr;

    // The cell at row 1, column 2 of a board with 4 columns has index 1 * 4 + 2 = 6, hence the
    // seventh letter, "g".
    EXPECT_EQ(sourceCell->tileData->letterData->letter, std::string(1, 'a' + 6));
    EXPECT_EQ(sourceCell->cellMechanics().Get(MechanicType::Ice)->value, 2);
    EXPECT_TRUE(sourceCell->cellMechanics().MechanicHasComponent<CellPositionLockedMechanicComponent>());
    EXPECT_TRUE(sourceCell->tileData->tileMechanics().HasMechanic(MechanicType::Box));
    EXPECT_TRUE(sourceCell->locked);
    EXPECT_EQ(sourceCell->tileData->cellData(), sourceCell);
    EXPECT_TRUE(source->GetCell(0, 0)->HasData());
    EXPECT_NE(source->GetCell(2, 3), nullptr);
}

TEST(BoardDataModelTest, CloneSetsEachCellAtItsOwnPosition) {
    BoardDataModel board(2, 2);
    auto cell = std::make_shared<TileCellData>();
    cell->SetPosition(1, 0);
    // The cell sits in slot (0,1) but says it is at (1,0). Clone goes by what the cell says, so
    // the copy appears at (1,0) and slot (0,1) stays empty.
    board.boardGridData(0, 1) = cell;
    const auto clone = board.Clone();
    EXPECT_EQ(clone->GetCell(0, 1), nullptr);
    ASSERT_NE(clone->GetCell(1, 0), nullptr);
    EXPECT_EQ(clone->GetCell(1, 0)->Guid, cell->Guid);

    // Row 5 does not exist on a board of 2 rows, so there is no slot to copy the cell into, and
    // Clone throws instead of dropping the cell.
    cell->SetPosition(5, 0);
    EXPECT_THROW(board.Clone(), std::logic_error);
}

TEST(BoardDataModelTest, GuidLookUpsScanRowMajorAndTakeTheFirstMatch) {
    auto board = MakeLetterBoard(3, 4);
    // Cell (0,3) comes fourth in row-major order and (1,0) fifth. A scan by columns would reach
    // (1,0) first, so giving both the same guids shows which order is used.
    const auto first = board->GetCell(0, 3);
    const auto later = board->GetCell(1, 0);
    later->Guid = first->Guid;
    later->tileData->Guid = first->tileData->Guid;
    EXPECT_EQ(board->GetCellByGuid(first->Guid), first);
    EXPECT_EQ(board->GetTileByGuid(first->tileData->Guid), first->tileData);

    // The tile scan skips cells without a tile.
    first->SetTileData(nullptr);
    EXPECT_EQ(board->GetTileByGuid(later->tileData->Guid), later->tileData);

    EXPECT_EQ(board->GetCellByGuid("nothing"), nullptr);
    EXPECT_EQ(board->GetTileByGuid("nothing"), nullptr);
    // A board that was never given a size must answer look-ups with null and clone to an empty
    // board, rather than fail on the missing grid.
    const BoardDataModel unset;
    EXPECT_EQ(unset.GetCellByGuid(first->Guid), nullptr);
    EXPECT_EQ(unset.GetTileByGuid(later->tileData->Guid), nullptr);
    EXPECT_EQ(unset.Clone()->Rows(), 0);
}

TEST(BoardDataModelTest, GetCellIsNoneOutsideTheBoard) {
    auto board = MakeLetterBoard(3, 4);
    EXPECT_NE(board->GetCell(2, 3), nullptr);
    // Each pair is exactly one step past one edge of the 3 by 4 board, where an off-by-one check
    // would let it through.
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 4}}) {
        EXPECT_EQ(board->GetCell(r, c), nullptr) << r << "," << c;
    }
    EXPECT_THROW(board->boardGridData(3, 0), std::out_of_range);
}

TEST(BoardDataModelTest, RandomCellsReachEveryCell) {
    auto board = MakeLetterBoard(3, 4);
    TrackedRandom random(1234);
    std::set<std::pair<int, int>> seen;
    // With 12 cells, 2000 draws leave practically no chance of missing one unless a row or column
    // is out of reach, such as a last index excluded by mistake. The fixed seed makes the result
    // the same on each run.
    for (int i = 0; i < 2000; ++i) {
        const auto cell = board->GetRandomCell(nullptr, &random);
        ASSERT_NE(cell, nullptr);
        seen.insert({cell->row, cell->column});
    }
    EXPECT_EQ(seen.size(), 12u);

    // Without a generator the engine's shared one draws, reproducibly.
    engine::Random::InitState(99);
    const auto a = board->GetRandomCell();
    // Setting the same seed again restarts the shared sequence, so the second draw must return the
    // very same cell.
    engine::Random::InitState(99);
    EXPECT_EQ(board->GetRandomCell(), a);
}

TEST(BoardDataModelTest, RandomCellOfANarrowOrEmptyBoard) {
    auto column = MakeLetterBoard(1, 5);
    TrackedRandom random(7);
    // The board has one row and five columns, so swapping the two ranges in the draw would soon
    // ask for a row above 0.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(column->GetRandomCell(nullptr, &random)->row, 0);
    // An empty board has no range to draw from, so the answer is null and callers have to allow
    // for it.
    EXPECT_EQ(BoardDataModel(0, 0).GetRandomCell(nullptr, &random), nullptr);
}

TEST(BoardDataModelTest, ASelectorChoosesTheCell) {
    auto board = MakeLetterBoard(3, 4);
    const auto chosen = board->GetCell(2, 1);
    EXPECT_EQ(board->GetRandomCell([&](const BoardDataModel& b) { return b.GetCell(2, 1); }), chosen);
}

TEST(BoardDataModelTest, ABoardIsEmptyWhenNoTileCarriesALetter) {
    auto board = MakeLetterBoard(2, 2);
    EXPECT_FALSE(board->IsEmpty());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) board->GetCell(r, c)->tileData->letterData.reset();
    // The tiles are still there, so emptiness is judged by letters and not by tiles. An empty
    // letter string counts as no letter too, while "*" counts as one.
    EXPECT_TRUE(board->IsEmpty());  // as just after the generator made the tiles
    board->GetCell(1, 1)->tileData->letterData = LetterData{"", 0, "test"};
    EXPECT_TRUE(board->IsEmpty());
    board->GetCell(1, 1)->tileData->letterData = LetterData{"*", 0, "test"};
    EXPECT_FALSE(board->IsEmpty());
}

TEST(BoardPositionTest, ValidPositionsAndContainment) {
    EXPECT_TRUE(IsValidBoardPositionQry::Execute(0, 0, 3, 4));
    // Row 2 and column 3 are the last valid indices for 3 rows and 4 columns; row 3 is already
    // outside.
    EXPECT_TRUE(IsValidBoardPositionQry::Execute(2, 3, 3, 4));
    EXPECT_FALSE(IsValidBoardPositionQry::Execute(3, 0, 3, 4));
    EXPECT_FALSE(IsValidBoardPositionQry::Execute(0, -1, 3, 4));

    auto board = MakeLetterBoard(2, 2);
    // The null entry in the middle must be skipped, since the match for (1,1) comes after it.
    const TileCellDataList cells{board->GetCell(0, 1), nullptr, board->GetCell(1, 1)};
    EXPECT_TRUE(BoardUtils::ContainsPosition(cells, 1, 1));
    EXPECT_FALSE(BoardUtils::ContainsPosition(cells, 1, 0));
}

TEST(PlayedWordDataModelTest, CopyKeepsTheScoresAndNothingElse) {
    auto board = MakeLetterBoard(1, 3);
    // Each field gets a value that differs from its default, so a field that Copy forgets or
    // wrongly carries over shows up below.
    PlayedWordDataModel played;
    played.word = "abc";
    played.wordPath = {board->GetCell(0, 0)->Clone(), board->GetCell(0, 1)->Clone()};
    played.extraClearedCells = {board->GetCell(0, 2)->Clone()};
    played.wordScore = 7;
    played.wordMultiplier = 2;
    played.score = 9;
    played.multiplier = 3;
    played.FinalScore = 27;
    played.clearedMechanics.Add(MechanicType::ExtraMove, 1);
    played.potentialWordPathLetterMissionContribution = std::map<std::string, int>{{"a", 1}};
    played.fullBoardClear = true;

    // The word multiplier of 2 applies to both scores, 7 * 2 = 14 and 9 * 2 = 18, while the last
    // total uses the other multiplier, 9 * 3 = 27.
    EXPECT_EQ(played.TotalWordMultipliedWordScore(), 14);
    EXPECT_EQ(played.TotalWordMultipliedScore(), 18);
    EXPECT_EQ(played.TotalMultipliedScore(), 27);

    const auto copy = played.Copy();
    EXPECT_EQ(copy->word, "abc");
    EXPECT_EQ(copy->wordScore, 7);
    EXPECT_EQ(copy->wordMultiplier, 2);
    EXPECT_EQ(copy->score, 9);
    EXPECT_EQ(copy->multiplier, 3);
    EXPECT_EQ(copy->FinalScore, 27);
    // The word and its numbers survive, but the cells, the cleared mechanics, the mission
    // contribution and the board-clear flag come back empty. Code that needs those has to read
    // them from the original.
    EXPECT_TRUE(copy->wordPath.empty());
    EXPECT_TRUE(copy->extraClearedCells.empty());
    EXPECT_EQ(copy->clearedMechanics.Count(), 0u);
    EXPECT_FALSE(copy->potentialWordPathLetterMissionContribution.has_value());
    EXPECT_FALSE(copy->fullBoardClear);
}

}  // namespace
}  // namespace lexiburst
