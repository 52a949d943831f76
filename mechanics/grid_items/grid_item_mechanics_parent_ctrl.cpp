/*
 * Passes cell, tile, refresh and highlight news from the board to the individual mechanic
 * controllers. Set-up and redraw walk the list of pairs, while highlighting looks controllers up
 * by type in a dictionary, which must therefore be built first. During a refresh the controllers
 * only cast votes on shared objects; the parent settles them at the end.
 */
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/model/mechanics_container.h"

namespace lexiburst {

void GridItemMechanicsParentCtrl::BuildMechanicControllerDictionary() {
    // Emptied first, so a rebuild after the pairs change leaves no stale controllers behind.
    _mechanicControllerDictionary.clear();
    for (const auto& entry : mechanicControllers) {
        if (_mechanicControllerDictionary.contains(entry.mechanic)) {
            engine::Log::Error("Mechanic controller of type " + MechanicTypeName(entry.mechanic) +
                               " is set twice on " + sceneObject()->name() + "; the first is kept");
            continue;
        }
        _mechanicControllerDictionary.emplace(entry.mechanic, entry.controller);
        if (GridItemMechanicCtrl* controller = entry.controller.Get())
            controller->Configure(gridItemType(), objectStateCtrl.Get());
    }
}

// An unknown type and a controller that has since been destroyed both give nullptr.
GridItemMechanicCtrl* GridItemMechanicsParentCtrl::TryGetController(MechanicType type) const {
    const auto found = _mechanicControllerDictionary.find(type);
    return found == _mechanicControllerDictionary.end() ? nullptr : found->second.Get();
}

void GridItemMechanicsParentCtrl::SetCellAndTile(TileCell* cell, Tile* tile) {
    _cell = cell;
    _tile = tile;
    for (const auto& entry : mechanicControllers) {
        if (GridItemMechanicCtrl* controller = entry.controller.Get()) controller->SetCellAndTile(cell, tile);
    }
}

void GridItemMechanicsParentCtrl::RefreshForMechanics(bool includeCell, bool includeTile) {
    // A copy, so a controller that changes the list while redrawing does not upset the loop.
    const auto entries = mechanicControllers;
    for (const auto& entry : entries) {
        if (GridItemMechanicCtrl* controller = entry.controller.Get()) controller->RefreshDisplay(includeCell, includeTile);
    }
    // Settled only after the loop, when every controller's vote on a shared object is in.
    if (ObjectStateCtrl* voter = objectStateCtrl.Get()) voter->Apply();
}

void GridItemMechanicsParentCtrl::NotifyHighlightedForClear(const MechanicsContainer& mechanics, bool isHighlighted) {
    const auto values = mechanics.mechanicValues();
    for (const auto& [type, value] : values) {
        // A value of 0 or less means the mechanic is no longer present, so its controller hears
        // nothing.
        if (!value || value->value < 1) continue;
        GridItemMechanicCtrl* controller = TryGetController(type);
        if (!controller) continue;
        if (gridItemType() == GridItemType::Cell)
            controller->OnCellHighlightedForClear(isHighlighted);
        else
            controller->OnTileHighlightedForClear(isHighlighted);
    }
}

}  // namespace lexiburst
