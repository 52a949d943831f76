/*
 * Builds boards whose letters count up row by row, so a test can tell from a letter which cell it
 * came from.
 */
#include "tests/board/board_test_helpers.h"

namespace lexiburst::test {

std::shared_ptr<BoardDataModel> MakeLetterBoard(int rows, int columns) {
    auto board = std::make_shared<BoardDataModel>(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto cell = std::make_shared<TileCellData>();
            cell->SetPosition(r, c);
            auto tile = std::make_shared<TileData>();
            // With 5 columns, (2, 3) is 13 and gives 'n'; letters stay within a to z up to 26
            // cells.
            tile->letterData = LetterData{std::string(1, static_cast<char>('a' + r * columns + c)), 1, "test"};
            cell->SetTileData(tile);
            board->boardGridData(r, c) = cell;
        }
    }
    return board;
}

}  // namespace lexiburst::test
