/*
 * Checks how the board manager builds its grid of cells when a level is initialised, when it keeps
 * or replaces that grid, and how it looks up and prints cells. Most tests set a level and raise
 * LevelInitialised, then inspect the cells and their scene objects. Refused sizes or a missing
 * level must leave the previous board in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/events/game_events.h"
#include "tests/board/manager/board_manager_test_helpers.h"

namespace lexiburst {
namespace {

class BoardManagerGridTest : public test::BoardSceneTest {};

TEST_F(BoardManagerGridTest, BuildsNamedCellsAtColumnAndRowsMinusRow) {
    SetLevel(6, 5);
    int instantiated = 0;
    // The listener has to be added before the event below is raised, as the cells are built in
    // response to it.
    GameEvents::BoardCellsInstantiated.Add([&] { ++instantiated; });
    GameEvents::LevelInitialised.Raise();

    ASSERT_EQ(manager->Rows(), 6);
    ASSERT_EQ(manager->Columns(), 5);
    EXPECT_EQ(instantiated, 1);
    EXPECT_EQ(gridParent->childCount(), 30);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            TileCell* cell = Cell(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->sceneObject()->name(), "TileCell: " + std::to_string(row) + ", " + std::to_string(column));
            const engine::Vector3 position = cell->sceneObject()->transform().position();
            EXPECT_FLOAT_EQ(position.x, static_cast<float>(column));
            // Row 0 is at the top: with six rows it lies at y = 6, and row 5 at y = 1.
            EXPECT_FLOAT_EQ(position.y, static_cast<float>(6 - row));
            EXPECT_EQ(cell->Data()->row, row);
            EXPECT_EQ(cell->Data()->column, column);
        }
    }
    // A position outside the grid gives null, whether it is past the end or negative.
    EXPECT_EQ(manager->GetCell(6, 0), nullptr);
    EXPECT_EQ(manager->GetCell(0, -1), nullptr);
}

TEST_F(BoardManagerGridTest, SameSizeKeepsTheCellsAnotherSizeReplacesThem) {
    SetLevel(3, 3);
    GameEvents::LevelInitialised.Raise();
    // The address identifies the cell. After the size changes it may only be compared, since the
    // cell it pointed to has been replaced.
    TileCell* first = Cell(1, 1);

    GameEvents::LevelInitialised.Raise();
    EXPECT_EQ(Cell(1, 1), first);
    EXPECT_EQ(gridParent->childCount(), 9);

    SetLevel(2, 4);
    GameEvents::LevelInitialised.Raise();
    // A count of 8 shows that the nine old cells have left the parent as well, rather than staying
    // beside the new ones.
    EXPECT_EQ(gridParent->childCount(), 8);
    EXPECT_NE(Cell(1, 1), first);
    EXPECT_EQ(manager->Rows(), 2);
    EXPECT_EQ(manager->Columns(), 4);
}

struct InvalidSize {
    int rows;
    int columns;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InvalidSize. A failure then shows a size such as 13x3.
void PrintTo(const InvalidSize& size, std::ostream* out) { *out << size.rows << "x" << size.columns; }

class BoardManagerInvalidSizeTest : public test::BoardSceneTest, public ::testing::WithParamInterface<InvalidSize> {};

TEST_P(BoardManagerInvalidSizeTest, LogsAndKeepsTheOldBoard) {
    // A valid board comes first, so that there is something the refused size could wrongly
    // replace.
    SetLevel(3, 3);
    GameEvents::LevelInitialised.Raise();
    TileCell* first = Cell(0, 0);

    SetLevel(GetParam().rows, GetParam().columns);
    GameEvents::LevelInitialised.Raise();
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "Invalid board size"));
    EXPECT_EQ(manager->Rows(), 3);
    EXPECT_EQ(manager->Columns(), 3);
    EXPECT_EQ(Cell(0, 0), first);
}

// Covers zero, a negative value and 13, with zero and 13 tried for rows and columns alike.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardManagerInvalidSizeTest,
                         ::testing::Values(InvalidSize{0, 3}, InvalidSize{3, 0}, InvalidSize{-1, 4},
                                           InvalidSize{13, 3}, InvalidSize{3, 13}));

TEST_F(BoardManagerGridTest, WithoutALevelLogsAndKeepsTheOldBoard) {
    SetLevel(2, 2);
    GameEvents::LevelInitialised.Raise();
    LevelState::SetActiveLevel(nullptr);
    GameEvents::LevelInitialised.Raise();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No level to generate."));
    EXPECT_EQ(manager->Rows(), 2);
    EXPECT_NE(Cell(1, 1), nullptr);
}

TEST_F(BoardManagerGridTest, AnUnknownModeIsRefused) {
    GameState::SetGameMode(GameMode::Classic);
    EXPECT_THROW(manager->InitializeBoard(), std::logic_error);
}

TEST_F(BoardManagerGridTest, SurroundingCellsComeInTheFixedOrder) {
    SetLevel(3, 3);
    GameEvents::LevelInitialised.Raise();
    std::vector<std::pair<int, int>> positions;
    for (TileCell* cell : manager->GetSurroundingCells(1, 1)) positions.emplace_back(cell->Row, cell->Column);
    // The order starts at the next row in the same column and goes once round the cell. The
    // vectors are compared in sequence, so a change of order fails even with the same eight cells.
    const std::vector<std::pair<int, int>> expected{{2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(positions, expected);
    // A corner has only the neighbours that exist.
    EXPECT_EQ(manager->GetSurroundingCells(0, 0).size(), 3u);
}

TEST_F(BoardManagerGridTest, PrintsTheBoardRecord) {
    SetLevel(3, 3);
    GameEvents::LevelInitialised.Raise();
    auto board = BoardGenerator::CreateEmptyBoard(3, 3);
    const char* letters[3] = {"cat", "do*", "g e"};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const char letter = letters[row][column];
            if (letter == ' ') continue;
            auto tile = std::make_shared<TileData>();
            // A '*' makes a tile without letter data and a space makes no tile at all; both are
            // printed as '?'.
            if (letter != '*') tile->letterData = LetterData{std::string(1, letter), 1, "test"};
            board->GetCell(row, column)->SetTileData(tile);
        }
    }
    // Drops earlier messages so that the record found below comes from this one print.
    log().Clear();
    BoardManager::PrintBoardDataModel(*board, "test");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "Board Name: test\nRows: 3\nCols: 3\nData: \n[\nc,a,t,\nd,o,?,\ng,?,e,\n]"));
}

}  // namespace
}  // namespace lexiburst
