/*
 * Labels a tile with its extra moves, a value of 3 reading "+3", and hides the item at zero or
 * below.
 */
#include "mechanics/grid_items/kinds/extra_move_grid_item_ctrl.h"

#include <string>

namespace lexiburst {

void ExtraMoveGridItemCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    const int value = CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile));
    SetActive(value > 0);
    if (value == 0) return;
    if (engine::Text* text = extraMoveText.Get()) text->SetText("+" + std::to_string(value));
}

}  // namespace lexiburst
