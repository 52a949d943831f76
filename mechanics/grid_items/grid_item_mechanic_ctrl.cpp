/*
 * Gives mechanic visuals their shared base: reading the values of the held cell and tile,
 * switching visuals, and registering a dynamic element while the mechanic acts. Derived kinds
 * typically sum the values, pass the result to SetActive, and register or release from their
 * movement handlers.
 */
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "presentation/tile_visuals/object_state_ctrl.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"

namespace lexiburst {

void GridItemMechanicCtrl::Configure(GridItemType gridItemType, ObjectStateCtrl* objectStateCtrl) {
    _gridItemType = gridItemType;
    _objectStateCtrl = objectStateCtrl;
}

void GridItemMechanicCtrl::SetCellAndTile(TileCell* cell, Tile* tile) {
    _cell = cell;
    _tile = tile;
}

void GridItemMechanicCtrl::SetActive(bool value) {
    if (engine::SceneObject* parent = visualParent.Get()) parent->SetActive(value);
    ObjectStateCtrl* voter = _objectStateCtrl.Get();
    if (!voter) return;
    // The two lists get opposite votes, so showing the mechanic asks for one set on and the other
    // off.
    for (const auto& object : objectsToDisable) voter->VoteObjectState(object.Get(), !value);
    for (const auto& object : objectsToEnable) voter->VoteObjectState(object.Get(), value);
}

// The cell's value comes first and the tile's second; a side left out, or without data, stays
// null.
MechanicValuesPair GridItemMechanicCtrl::GetValuesForMechanic(bool includeCell, bool includeTile) const {
    MechanicValuesPair values;
    if (const TileCell* cell = _cell.Get(); includeCell && cell && cell->Data())
        values.first = cell->Data()->cellMechanics().Get(type);
    if (const Tile* tile = _tile.Get(); includeTile && tile && tile->TileData())
        values.second = tile->TileData()->tileMechanics().Get(type);
    return values;
}

// A missing side counts as 0: a cell value of 2 with no tile value gives 2.
int GridItemMechanicCtrl::CombineMechanicValues(const MechanicValuesPair& values) {
    int sum = 0;
    if (values.first) sum += values.first->value;
    if (values.second) sum += values.second->value;
    return sum;
}

void GridItemMechanicCtrl::RegisterDynamicElement(bool registerElement) {
    // Releasing uses the stored record, not a fresh lookup, so an override that now returns
    // another element cannot unbalance the registration. Repeating the current state does nothing.
    const DynamicGameElementPtr element = registerElement ? DynamicGameElementData() : _registeredElement;
    if (!element || registerElement == _dynamicGameElementRegistered) return;
    _dynamicGameElementRegistered = registerElement;
    _registeredElement = registerElement ? element : nullptr;
    RegisterDynamicGameElementCmd::Execute(element, registerElement);
}

void GridItemMechanicCtrl::ReleaseDynamicElement() {
    if (_dynamicGameElementRegistered) RegisterDynamicElement(false);
}

}  // namespace lexiburst
