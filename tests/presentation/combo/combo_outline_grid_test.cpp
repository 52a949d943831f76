/*
 * Checks that the combo outline is taken from the live board and leaves out a cell whose tile
 * carries a mechanic that blocks clear previews.
 */
#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "presentation/combo/combo_milestone_ctrl.h"
#include "tests/board/manager/board_manager_test_helpers.h"

namespace lexiburst {
namespace {

class ComboOutlineGridTest : public test::BoardSceneTest {};

TEST_F(ComboOutlineGridTest, TheComboOutlineLeavesOutCellsKeptOutOfPreviews) {
    StartingBoardDataModel board;
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}})
        board.board.cells.push_back(ConfigCell(row, column, "a"));
    SetLevel(2, 2, board);
    GameEvents::LevelInitialised.Raise();
    // The mechanic goes on after the level is initialised, because the cell's tile data has to
    // exist, and before the grid is read.
    Cell(1, 0)->Data()->tileData->tileMechanics().Add(
        test::Mechanic<PreventClearPreviewMechanicComponent>(MechanicType::Box, 1));

    const auto grid = ComboMilestoneCtrl::BoardOutlineGrid();
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0][0].Get(), Cell(0, 0));
    EXPECT_EQ(grid[0][1].Get(), Cell(0, 1));
    // The blocked cell becomes a null slot instead of being dropped, so (1, 1) keeps its index.
    EXPECT_EQ(grid[1][0].Get(), nullptr);
    EXPECT_EQ(grid[1][1].Get(), Cell(1, 1));
}

}  // namespace
}  // namespace lexiburst
