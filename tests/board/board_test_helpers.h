#pragma once

#include <memory>
#include <string>

#include "board/model/board_data_model.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"

namespace lexiburst::test {

// A rows x columns board whose every cell holds a tile with the letter
// 'a' + row * columns + column.
inline std::shared_ptr<BoardDataModel> MakeLetterBoard(int rows, int columns) {
    auto board = std::make_shared<BoardDataModel>(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto cell = std::make_shared<TileCellData>();
            cell->SetPosition(r, c);
            auto tile = std::make_shared<TileData>();
            tile->letterData = LetterData{std::string(1, static_cast<char>('a' + r * columns + c)), 1, "test"};
            cell->SetTileData(tile);
            board->boardGridData(r, c) = cell;
        }
    }
    return board;
}

// A mechanic of the type and value carrying only one component, of kind T.
template <typename T>
std::shared_ptr<MechanicValueDataModel> MechanicWith(MechanicType type, int value = 1) {
    auto mechanic = std::make_shared<MechanicValueDataModel>(type);
    mechanic->value = value;
    GenerateMechanicDataContainerQry::AddComponent<T>(*mechanic);
    return mechanic;
}

}  // namespace lexiburst::test
