#pragma once

#include <map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

struct GridItemMechanicControllerContainer {
    MechanicType mechanic = MechanicType::None;
    engine::Ref<GridItemMechanicCtrl> controller;
};

// Holds one mechanic controller per mechanic type shown on a cell or tile.
class GridItemMechanicsParentCtrl : public engine::Behaviour {
public:
    // In the order the board tells them; set up with the template.
    std::vector<GridItemMechanicControllerContainer> mechanicControllers;

    // The live controllers by type; the first entry of a type wins.
    std::map<MechanicType, GridItemMechanicCtrl*> MechanicControllerDictionary() const;
    // The live controller of the type, or nullptr.
    GridItemMechanicCtrl* TryGetController(MechanicType type) const;

    // Stores both and hands them to every controller.
    virtual void SetCellAndTile(TileCell* cell, Tile* tile);
    // Redraws the mechanics; each kind of parent overrides it.
    virtual void RefreshDisplay() {}

    TileCell* cell() const { return _cell.Get(); }
    Tile* tile() const { return _tile.Get(); }

protected:
    engine::Ref<TileCell> _cell;
    engine::Ref<Tile> _tile;
};

class CellMechanicsParentCtrl : public GridItemMechanicsParentCtrl {};
class TileMechanicsParentCtrl : public GridItemMechanicsParentCtrl {};

}  // namespace lexiburst
