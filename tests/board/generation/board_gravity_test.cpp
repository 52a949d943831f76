/*
 * Checks how BoardGravity drops tiles on boards of a single column, written as strings with the
 * top cell first. A test builds the column, may put a mechanic on one cell, applies gravity in
 * place, and compares the column read back as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/generation/board_generator.h"
#include "board/generation/board_gravity.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/mechanic_components.h"

namespace lexiburst {
namespace {

std::shared_ptr<TileData> LetterTile(const std::string& letter) {
    auto tile = std::make_shared<TileData>();
    tile->letterData = LetterData{letter, 1, "test"};
    return tile;
}

// Adds one component for each template argument, all on a single mechanic. It goes on the cell
// rather than the tile, so it stays put when tiles fall.
template <typename... Components>
void AddCellMechanic(TileCellData& cell) {
    auto mechanic = std::make_shared<MechanicValueDataModel>(MechanicType::Ice);
    mechanic->value = 1;
    (GenerateMechanicDataContainerQry::AddComponent<Components>(*mechanic), ...);
    cell.cellMechanics().Add(mechanic);
}

// One column, top to bottom; "." is an empty cell, a letter a tile.
std::shared_ptr<BoardDataModel> Column(const std::string& cells) {
    auto board = BoardGenerator::CreateEmptyBoard(static_cast<int>(cells.size()), 1);
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
        if (cells[row] != '.') board->GetCell(row, 0)->SetTileData(LetterTile(std::string(1, cells[row])));
    }
    return board;
}

// A tile without letter data also reads as ".", just like an empty cell.
std::string Letters(const BoardDataModel& board) {
    std::string text;
    for (int row = 0; row < board.Rows(); ++row) {
        const auto cell = board.GetCell(row, 0);
        text += cell->HasLetterData() ? cell->tileData->letterData->letter : ".";
    }
    return text;
}

TEST(BoardGravityTest, ATilePassesAnImmobileCellThatDoesNotBlock) {
    auto board = Column("a.i.");
    // Only the "i" in row 2 is held; "a" goes from row 0 past it to row 3.
    AddCellMechanic<CellPositionLockedMechanicComponent>(*board->GetCell(2, 0));
    BoardGravity::ApplyGravityToBoard(board.get());
    EXPECT_EQ(Letters(*board), "..ia");
}

TEST(BoardGravityTest, ATileStopsAboveAnImmobileCellThatBlocks) {
    auto board = Column("a.i.");
    // The second component makes the difference: "a" now stops in row 1, and row 3 below stays
    // empty.
    AddCellMechanic<CellPositionLockedMechanicComponent, CellBlocksFallingTilesMechanicComponent>(
        *board->GetCell(2, 0));
    BoardGravity::ApplyGravityToBoard(board.get());
    EXPECT_EQ(Letters(*board), ".ai.");
}

TEST(BoardGravityTest, ACellClosedToTilesIsNeverATarget) {
    auto board = Column("ab..");
    // With row 3 closed the column ends at row 2, so "b" lands there and "a" in row 1.
    AddCellMechanic<NoTileSpawningComponent>(*board->GetCell(3, 0));
    BoardGravity::ApplyGravityToBoard(board.get());
    EXPECT_EQ(Letters(*board), ".ab.");
}

TEST(BoardGravityTest, FallingMovesOnlyTheTileFields) {
    auto board = Column("a..");
    // Tile and source cell are both kept before the fall, because afterwards the source cell no
    // longer leads to the tile.
    const auto tile = board->GetCell(0, 0)->tileData;
    const auto source = board->GetCell(0, 0);
    BoardGravity::ApplyGravityToBoard(board.get());
    EXPECT_EQ(board->GetCell(2, 0)->tileData, tile);
    EXPECT_EQ(source->tileData, nullptr);
    // The back reference is for whoever applies the board to update.
    EXPECT_EQ(tile->cellData(), source);
}

TEST(BoardGravityTest, ABoardWithoutAGridIsLeftAlone) {
    BoardDataModel empty;
    BoardGravity::ApplyGravityToBoard(&empty);
    BoardGravity::ApplyGravityToBoard(nullptr);
    // Reaching this line without a crash is the whole check.
    SUCCEED();
}

}  // namespace
}  // namespace lexiburst
