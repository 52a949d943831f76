#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"

namespace lexiburst {

std::map<MechanicType, GridItemMechanicCtrl*> GridItemMechanicsParentCtrl::MechanicControllerDictionary() const {
    std::map<MechanicType, GridItemMechanicCtrl*> dictionary;
    for (const auto& entry : mechanicControllers) {
        if (GridItemMechanicCtrl* controller = entry.controller.Get()) dictionary.emplace(entry.mechanic, controller);
    }
    return dictionary;
}

GridItemMechanicCtrl* GridItemMechanicsParentCtrl::TryGetController(MechanicType type) const {
    for (const auto& entry : mechanicControllers) {
        if (entry.mechanic != type) continue;
        if (GridItemMechanicCtrl* controller = entry.controller.Get()) return controller;
    }
    return nullptr;
}

void GridItemMechanicsParentCtrl::SetCellAndTile(TileCell* cell, Tile* tile) {
    _cell = cell;
    _tile = tile;
    for (const auto& entry : mechanicControllers) {
        if (GridItemMechanicCtrl* controller = entry.controller.Get()) controller->SetCellAndTile(cell, tile);
    }
}

}  // namespace lexiburst
