/*
 * Counts mechanic instances into three maps under one rule: an instance with a value of 0 or less
 * adds nothing. Both RecalculateMechanicsOnBoard overloads reset first and then call the Collate
 * methods, which only add, so calling a Collate method directly stacks onto the earlier counts.
 */
#include "mechanics/model/board_mechanic_amounts_container.h"

#include <set>

#include "board/model/board_data_model.h"
#include "board/model/candidate_board_data_model.h"

namespace lexiburst {

int BoardMechanicAmountsContainer::Get(const std::map<MechanicType, int>& amounts, MechanicType type) {
    const auto found = amounts.find(type);
    // Looked up with find, because operator[] would insert a missing kind and cannot be used on a
    // const map.
    return found == amounts.end() ? 0 : found->second;
}

void BoardMechanicAmountsContainer::Reset() {
    CellMechanicsOnBoard.clear();
    TileMechanicsOnBoard.clear();
    TotalMechanicsOnBoard.clear();
}

void BoardMechanicAmountsContainer::RecalculateMechanicsOnBoard(const BoardDataModel& board) {
    Reset();
    CollateMechanicsOnBoard(board);
}

void BoardMechanicAmountsContainer::RecalculateMechanicsOnBoard(const CandidateBoardDataModel& candidate) {
    Reset();
    CollateMechanicsFromList(candidate.mechanicsToReposition);
    CollateMechanicsFromList(candidate.mechanicsQueue);
    // A candidate without a board still counts its two lists.
    if (candidate.board) CollateMechanicsOnBoard(*candidate.board);
}

void BoardMechanicAmountsContainer::CollateMechanicsFromList(
    const std::vector<std::shared_ptr<MechanicValueDataModel>>& mechanics) {
    for (const auto& mechanic : mechanics) {
        // Instances are counted, not values: an entry with value 3 adds 1.
        if (!mechanic || mechanic->value <= 0) continue;
        ++TileMechanicsOnBoard[mechanic->type];
        ++TotalMechanicsOnBoard[mechanic->type];
    }
}

void BoardMechanicAmountsContainer::CollateMechanicsOnBoard(const BoardDataModel& board) {
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(); ++column) {
            const auto cell = board.GetCell(row, column);
            if (!cell) continue;
            // A kind on both the cell and its tile is one instance in the total.
            std::set<MechanicType> found;
            for (const auto& [type, mechanic] : cell->cellMechanics().mechanicValues()) {
                if (mechanic->value <= 0) continue;
                ++CellMechanicsOnBoard[type];
                found.insert(type);
            }
            if (cell->tileData) {
                for (const auto& [type, mechanic] : cell->tileData->tileMechanics().mechanicValues()) {
                    if (mechanic->value <= 0) continue;
                    ++TileMechanicsOnBoard[type];
                    found.insert(type);
                }
            }
            // A cell with Ice whose tile holds Ice and Box adds 1 Ice to the cell map, 1 Ice and 1
            // Box to the tile map, and 1 Ice and 1 Box to the total, so the total can be less than
            // the other two together.
            for (const MechanicType type : found) ++TotalMechanicsOnBoard[type];
        }
    }
}

}  // namespace lexiburst
