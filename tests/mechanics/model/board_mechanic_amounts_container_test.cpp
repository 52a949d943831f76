/*
 * Checks two things that are worked out from a board: how many instances of each mechanic kind it
 * carries, and which cell a butterfly may move to. The counting tests share one 2 x 2 board and
 * read separate maps for cells, tiles and totals, then do the same for a candidate board with
 * mechanics still waiting. The butterfly test narrows a 2 x 3 board down to known targets and
 * draws until both have turned up.
 */
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "board/model/candidate_board_data_model.h"
#include "foundation/random/tracked_random.h"
#include "mechanics/butterfly/get_random_butterfly_target_qry.h"
#include "mechanics/model/board_mechanic_amounts_container.h"
#include "mechanics/model/mechanic_components.h"
#include "tests/board/board_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using Counts = std::map<MechanicType, int>;

// Builds the record directly, without the generator, so it has no components unless a test adds
// them.
std::shared_ptr<MechanicValueDataModel> Value(MechanicType type, int value) {
    auto mechanic = std::make_shared<MechanicValueDataModel>(type);
    mechanic->value = value;
    return mechanic;
}

class BoardMechanicAmountsTest : public test::EngineTest {
protected:
    // 2 x 2: (0,0) ice on the cell and a box on its tile; (0,1) ice on the
    // cell and on its tile; (1,0) a spent box on its tile; (1,1) ice on a
    // cell without a tile.
    void SetUp() override {
        board = test::MakeLetterBoard(2, 2);
        board->GetCell(0, 0)->cellMechanics().Add(Value(MechanicType::Ice, 2));
        board->GetCell(0, 0)->tileData->tileMechanics().Add(Value(MechanicType::Box, 1));
        board->GetCell(0, 1)->cellMechanics().Add(Value(MechanicType::Ice, 1));
        board->GetCell(0, 1)->tileData->tileMechanics().Add(Value(MechanicType::Ice, 1));
        board->GetCell(1, 0)->tileData->tileMechanics().Add(Value(MechanicType::Box, 0));
        board->GetCell(1, 1)->cellMechanics().Add(Value(MechanicType::Ice, 3));
        // Takes away the tile only; the ice added to the cell above stays and is still counted.
        board->GetCell(1, 1)->SetTileData(nullptr);
    }

    std::shared_ptr<BoardDataModel> board;
};

TEST_F(BoardMechanicAmountsTest, CellsTilesAndTotalsAreCountedApart) {
    BoardMechanicAmountsContainer amounts;
    amounts.RecalculateMechanicsOnBoard(*board);
    // Instances are counted, not values: three cells carry ice, although their values add up to 2
    // + 1 + 3 = 6.
    EXPECT_EQ(amounts.CellMechanicsOnBoard, (Counts{{MechanicType::Ice, 3}}));
    // The box on (1,0) has value 0 and is left out, so only the one on (0,0) counts.
    EXPECT_EQ(amounts.TileMechanicsOnBoard, (Counts{{MechanicType::Box, 1}, {MechanicType::Ice, 1}}));
    // A kind on both a cell and its tile is one instance of that cell.
    EXPECT_EQ(amounts.TotalMechanicsOnBoard, (Counts{{MechanicType::Box, 1}, {MechanicType::Ice, 3}}));

    amounts.RecalculateMechanicsOnBoard(*board);  // counts again from nothing
    EXPECT_EQ(BoardMechanicAmountsContainer::Get(amounts.CellMechanicsOnBoard, MechanicType::Ice), 3);
    // A kind missing from the map reads as 0.
    EXPECT_EQ(BoardMechanicAmountsContainer::Get(amounts.CellMechanicsOnBoard, MechanicType::Apple), 0);
    amounts.Reset();
    EXPECT_TRUE(amounts.TotalMechanicsOnBoard.empty());
}

TEST_F(BoardMechanicAmountsTest, ACandidateCountsWhatWaitsToMoveAndToLandAsOnTiles) {
    CandidateBoardDataModel candidate;
    candidate.board = board;
    candidate.mechanicsToReposition = {Value(MechanicType::Butterfly, 1)};
    // The queue holds one box that counts, one spent entry and one null; the last two must add
    // nothing.
    candidate.mechanicsQueue = {Value(MechanicType::Box, 1), Value(MechanicType::ExtraMove, 0), nullptr};
    BoardMechanicAmountsContainer amounts;
    amounts.TileMechanicsOnBoard[MechanicType::Camera] = 9;  // forgotten first
    amounts.RecalculateMechanicsOnBoard(candidate);
    // Box is 1 on the board plus 1 in the queue. Butterfly comes from the list to reposition.
    // ExtraMove gets no entry at all, not one of 0, and the Camera entry set above is gone.
    EXPECT_EQ(amounts.TileMechanicsOnBoard,
              (Counts{{MechanicType::Box, 2}, {MechanicType::Ice, 1}, {MechanicType::Butterfly, 1}}));
    EXPECT_EQ(amounts.TotalMechanicsOnBoard,
              (Counts{{MechanicType::Box, 2}, {MechanicType::Ice, 3}, {MechanicType::Butterfly, 1}}));
    EXPECT_EQ(amounts.CellMechanicsOnBoard, (Counts{{MechanicType::Ice, 3}}));
}

class GetRandomButterflyTargetQryTest : public test::EngineTest {};

TEST_F(GetRandomButterflyTargetQryTest, OnlyFreeTilesThatLetMovingMechanicsInArePicked) {
    // Of the six tiles, the steps below rule out (0,0), (0,1), (0,2) and (1,0), which leaves (1,1)
    // and (1,2).
    auto board = test::MakeLetterBoard(2, 3);
    board->GetCell(0, 0)->tileData->tileMechanics().Add(Value(MechanicType::Butterfly, 1));
    board->GetCell(0, 1)->cellMechanics().Add(Value(MechanicType::Butterfly, 0));  // present, whatever its value
    auto apple = Value(MechanicType::Apple, 1);
    // The plain apple record would not keep a butterfly away; this component does.
    GenerateMechanicDataContainerQry::AddComponent<BlocksRepositionMechanicsComponent>(*apple);
    board->GetCell(0, 2)->tileData->tileMechanics().Add(apple);
    board->GetCell(1, 0)->SetTileData(nullptr);

    std::set<std::pair<int, int>> picked;
    // With two cells drawn evenly, the chance that 200 draws miss one of them is 2 in 2^200, so
    // the exact comparison below does not depend on luck.
    for (int i = 0; i < 200; ++i) {
        const auto cell = GetRandomButterflyTargetQry::Execute(*board);
        ASSERT_NE(cell, nullptr);
        picked.emplace(cell->row, cell->column);
    }
    EXPECT_EQ(picked, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}}));

    // Removes the two remaining targets, one by losing its tile and one by getting a butterfly, so
    // the answer becomes null.
    board->GetCell(1, 1)->SetTileData(nullptr);
    board->GetCell(1, 2)->tileData->tileMechanics().Add(Value(MechanicType::Butterfly, 1));
    EXPECT_EQ(GetRandomButterflyTargetQry::Execute(*board), nullptr);
    // A board without any setup gives null as well.
    EXPECT_EQ(GetRandomButterflyTargetQry::Execute(BoardDataModel()), nullptr);
}

}  // namespace
}  // namespace lexiburst
