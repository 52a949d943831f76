#pragma once

#include <memory>
#include <string>

#include "board/model/board_data_model.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"

namespace lexiburst::test {

// A rows x columns board whose every cell holds a tile with the letter
// 'a' + row * columns + column.
std::shared_ptr<BoardDataModel> MakeLetterBoard(int rows, int columns);

// A mechanic of the type and value carrying only one component, of kind T.
template <typename T>
std::shared_ptr<MechanicValueDataModel> MechanicWith(MechanicType type, int value = 1) {
    auto mechanic = std::make_shared<MechanicValueDataModel>(type);
    mechanic->value = value;
    GenerateMechanicDataContainerQry::AddComponent<T>(*mechanic);
    return mechanic;
}

}  // namespace lexiburst::test
