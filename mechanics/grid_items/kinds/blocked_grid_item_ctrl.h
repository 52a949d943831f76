#pragma once

#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"

namespace lexiburst {

// A cell nothing can enter: its stone shows while the cell is blocked.
class BlockedGridItemCtrl : public GridItemMechanicCtrl {
public:
    BlockedGridItemCtrl() { type = MechanicType::Blocked; }
    void RefreshDisplay(bool includeCell, bool includeTile) override {
        SetActive(CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile)) > 0);
    }
};

}  // namespace lexiburst
