/*
 * Checks how holes in the board become tile moves, and that playing those moves brings the screen
 * in line with the candidate board. The first tests compare the calculated moves on a small
 * lettered board. The animation tests clear the same cells on screen and in the candidate, let the
 * generator apply gravity and then fill the candidate, and only then hand it to the filler. The
 * last one repeats this with a cell that stops falling tiles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/events/game_events.h"
#include "board/generation/board_filler.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/mechanic_components.h"
#include "tests/board/manager/board_manager_test_helpers.h"

namespace lexiburst {
namespace {

// What a move says, with the traversed cells as their rows.
struct MoveRow {
    engine::Vector2Int from;
    engine::Vector2Int to;
    // x counts the moves before this one in its column, y the columns with moves before this
    // column. A column without moves uses up no index.
    engine::Vector2Int delay;
    // Taken from a move without a tile, which means one still has to be made for it.
    bool newTile;
    // The rows passed on the way, without the target. Places above the board have no cell and are
    // left out.
    std::vector<int> traversedRows;
    bool operator==(const MoveRow&) const = default;
};

// GoogleTest finds this function through the namespace of MoveRow and uses it to print moves when
// a comparison fails; without it the output would be raw bytes.
void PrintTo(const MoveRow& move, std::ostream* out) {
    *out << "(" << move.from.x << "," << move.from.y << ")->(" << move.to.x << "," << move.to.y << ") delay("
         << move.delay.x << "," << move.delay.y << ")" << (move.newTile ? " new" : "") << " rows[";
    for (int row : move.traversedRows) *out << row << " ";
    *out << "]";
}

class BoardFillerTest : public test::BoardSceneTest {
protected:
    // A 4 × 3 board with a letter on every tile: row r, column c holds the
    // letter 'a' + 3r + c.
    void BuildFullBoard() {
        // The twelve letters "a" to "l" are all different, so a tile can be recognised by its
        // letter after it has moved. Row 1, column 1 holds 'a' + 3 + 1, which is "e".
        std::vector<ConfigCellDataModel> cells;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                cells.push_back(ConfigCell(row, column, std::string(1, static_cast<char>('a' + 3 * row + column))));
        StartingBoardDataModel board;
        for (auto& cell : cells) board.board.cells.emplace_back(std::move(cell));
        SetLevel(4, 3, std::move(board));
        GameEvents::LevelInitialised.Raise();
    }

    // Takes the tile off screen, as a clear does.
    void Clear(int row, int column) {
        // Clears the screen side only, and does nothing where there is no tile. Tests that use a
        // candidate board have to empty the same cell there as well.
        if (Tile* tile = manager->RemoveItemAtPosition(row, column)) tile->Release();
    }

    // Turns tile and cell pointers into plain values, so that whole lists of moves can be compared
    // and printed.
    static std::vector<MoveRow> Rows(const std::vector<TileMove>& moves) {
        std::vector<MoveRow> rows;
        for (const TileMove& move : moves) {
            MoveRow row{move.From, move.To, move.RowColDelay, !move.Tile, {}};
            for (const auto& cell : move.CellsToTraverse) row.traversedRows.push_back(cell->Row);
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(BoardFillerTest, FallingTilesFirstThenNewTilesFromAboveTheBoard) {
    BuildFullBoard();
    Clear(1, 1);
    Clear(2, 1);
    Clear(3, 2);

    // Column 1 lacks rows 1 and 2, so its top tile drops two rows and the two new ones start at -1
    // and -2, also two rows above their targets. Column 2 lacks only row 3, so all its tiles move
    // by one. The lowest target comes first, which empties each cell before the next tile needs
    // it.
    const std::vector<MoveRow> expected{
        // Column 0 has no hole and takes no column index.
        {{0, 1}, {2, 1}, {0, 0}, false, {0, 1}},
        {{-1, 1}, {1, 1}, {1, 0}, true, {0}},
        {{-2, 1}, {0, 1}, {2, 0}, true, {}},
        {{2, 2}, {3, 2}, {0, 1}, false, {2}},
        {{1, 2}, {2, 2}, {1, 1}, false, {1}},
        {{0, 2}, {1, 2}, {2, 1}, false, {0}},
        {{-1, 2}, {0, 2}, {3, 1}, true, {}},
    };
    EXPECT_EQ(Rows(manager->Filler()->CalculateTileMoves()), expected);
}

TEST_F(BoardFillerTest, AFullBoardMakesNoMoves) {
    BuildFullBoard();
    EXPECT_TRUE(manager->Filler()->CalculateTileMoves().empty());
}

TEST_F(BoardFillerTest, AnimatingBringsTheCandidateOnScreen) {
    BuildFullBoard();
    // Read before anything moves, so that the letter can be looked for two rows further down at
    // the end.
    const std::string falling = LetterAt(0, 1);
    auto candidate = manager->GetCandidateBoard();
    for (auto [row, column] : {std::pair{1, 1}, std::pair{2, 1}}) {
        Clear(row, column);
        candidate->board->GetCell(row, column)->SetTileData(nullptr);
    }
    // Gravity has to come before the fill: the holes must first rise to the top, or the new tiles
    // would take the places the old ones should fall into.
    generator->ApplyGravityToBoard(candidate->board.get());
    generator->FillCandidateBoard(candidate, true);
    int modified = 0;
    // Subscribed after the board is built and the cells are cleared, so that only the animation is
    // counted.
    GameEvents::BoardModified.Add([&] { ++modified; });

    manager->Filler()->FillAndAnimateBoard(*candidate->board);

    EXPECT_EQ(modified, 1);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            ASSERT_NE(TileAt(row, column), nullptr) << row << ", " << column;
            // The screen cell and the candidate cell must hold the same tile data, not merely an
            // equal letter.
            EXPECT_EQ(Cell(row, column)->Data()->tileData, candidate->board->GetCell(row, column)->tileData);
        }
    EXPECT_EQ(LetterAt(2, 1), falling);
    // The loop above has shown that tiles stand here, so the empty text means new tiles without a
    // letter and not holes.
    EXPECT_EQ(LetterAt(0, 1), "");
    EXPECT_EQ(LetterAt(1, 1), "");
    EXPECT_EQ(TileAt(0, 1)->sceneObject()->name(), "Tile");
    // The tiles land once their moves have run.
    StepFrames(240, 1.0 / 30.0);
    // 240 frames of a thirtieth of a second make eight seconds of game time.
    EXPECT_FALSE(TileAt(2, 1)->Falling());
}

// Ice keeps its tile and lets none fall past it: the cells cleared below it
// get new tiles where they stand, on screen as in the records. Before, they
// stayed empty for the rest of the round.
TEST_F(BoardFillerTest, CellsClearedBelowIceGetNewTilesInPlace) {
    BuildFullBoard();
    auto ice = std::make_shared<MechanicValueDataModel>(MechanicType::Ice);
    ice->value = 2;
    // The first component keeps the cell's own tile in place, the second stops tiles from above.
    // The test needs both: the iced letter must stay, and the tile in row 0 must not fall past it.
    GenerateMechanicDataContainerQry::AddComponent<CellPositionLockedMechanicComponent>(*ice);
    GenerateMechanicDataContainerQry::AddComponent<CellBlocksFallingTilesMechanicComponent>(*ice);
    Cell(1, 1)->Data()->cellMechanics().Add(ice);
    const std::string iced = LetterAt(1, 1);
    auto candidate = manager->GetCandidateBoard();
    for (auto [row, column] : {std::pair{2, 1}, std::pair{3, 1}}) {
        Clear(row, column);
        candidate->board->GetCell(row, column)->SetTileData(nullptr);
    }
    generator->ApplyGravityToBoard(candidate->board.get());
    generator->FillCandidateBoard(candidate, true);

    // The new tiles start as many rows up as there are holes: two holes put the start for row 3 at
    // row 1 and for row 2 at row 0. Those rows still hold tiles, so only row 2, below the ice,
    // counts as passed.
    const std::vector<MoveRow> expected{
        {{1, 1}, {3, 1}, {0, 0}, true, {2}},
        {{0, 1}, {2, 1}, {1, 0}, true, {}},
    };
    EXPECT_EQ(Rows(manager->Filler()->CalculateTileMoves()), expected);
    manager->Filler()->FillAndAnimateBoard(*candidate->board);
    // Goes through the whole column, because the tiles in rows 0 and 1 must be untouched and still
    // match the candidate.
    for (int row = 0; row < 4; ++row) {
        ASSERT_NE(TileAt(row, 1), nullptr) << row;
        EXPECT_EQ(Cell(row, 1)->Data()->tileData, candidate->board->GetCell(row, 1)->tileData) << row;
    }
    EXPECT_EQ(LetterAt(1, 1), iced);
}

}  // namespace
}  // namespace lexiburst
