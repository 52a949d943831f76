#pragma once

#include <map>
#include <memory>
#include <vector>

#include "mechanics/model/mechanic_type.h"
#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

class BoardDataModel;
struct CandidateBoardDataModel;

// How many instances of each mechanic kind a board holds: on cells, on
// tiles, and on cells counting a cell and its tile once. Only instances with
// a value above 0 count. The spawn rules read it to keep a board within its
// allowed amounts.
class BoardMechanicAmountsContainer {
public:
    std::map<MechanicType, int> CellMechanicsOnBoard;
    std::map<MechanicType, int> TileMechanicsOnBoard;
    std::map<MechanicType, int> TotalMechanicsOnBoard;

    // Clears, then counts the board.
    void RecalculateMechanicsOnBoard(const BoardDataModel& board);
    // Clears, then counts the mechanics waiting to be moved, the spawn queue
    // and the board, so that what is about to land counts as there already.
    void RecalculateMechanicsOnBoard(const CandidateBoardDataModel& candidate);
    void Reset();
    // Each entry with a value above 0 counts as one tile instance.
    void CollateMechanicsFromList(const std::vector<std::shared_ptr<MechanicValueDataModel>>& mechanics);
    // Adds the board's instances, cells in row-major order.
    void CollateMechanicsOnBoard(const BoardDataModel& board);

    // The count of a kind in one of the three dictionaries; 0 when absent.
    static int Get(const std::map<MechanicType, int>& amounts, MechanicType type);
};

}  // namespace lexiburst
