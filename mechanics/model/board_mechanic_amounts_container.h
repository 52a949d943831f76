#pragma once

#include <map>

#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

class BoardDataModel;

// How many cells and tiles of a board carry each mechanic kind. The spawn
// rules read it to keep a board within its allowed amounts.
class BoardMechanicAmountsContainer {
public:
    // 0 for a kind the board does not carry.
    int GetAmount(MechanicType type) const;
    const std::map<MechanicType, int>& Amounts() const { return _amounts; }

    // Forgets the old counts and counts every cell container and every tile
    // container of the board once per kind it holds. Nothing is counted for
    // a board without a grid.
    void RecalculateMechanicsOnBoard(const BoardDataModel& board);

private:
    std::map<MechanicType, int> _amounts;
};

}  // namespace lexiburst
