#include "mechanics/model/board_mechanic_amounts_container.h"

#include "board/model/board_data_model.h"

namespace lexiburst {

int BoardMechanicAmountsContainer::GetAmount(MechanicType type) const {
    const auto found = _amounts.find(type);
    return found == _amounts.end() ? 0 : found->second;
}

void BoardMechanicAmountsContainer::RecalculateMechanicsOnBoard(const BoardDataModel& board) {
    _amounts.clear();
    const auto count = [this](const MechanicsContainer& container) {
        for (const auto& entry : container.mechanicValues()) ++_amounts[entry.first];
    };
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(); ++column) {
            const auto cell = board.GetCell(row, column);
            if (!cell) continue;
            count(cell->cellMechanics());
            if (cell->tileData) count(cell->tileData->tileMechanics());
        }
    }
}

}  // namespace lexiburst
