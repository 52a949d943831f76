#pragma once

#include <map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"
#include "mechanics/model/mechanic_type.h"
#include "presentation/tile_visuals/object_state_ctrl.h"

namespace lexiburst {

class MechanicsContainer;

struct GridItemMechanicControllerContainer {
    MechanicType mechanic = MechanicType::None;
    engine::Ref<GridItemMechanicCtrl> controller;
};

// Holds one mechanic controller per mechanic type shown on a cell or tile,
// and the voter they share.
class GridItemMechanicsParentCtrl : public engine::Behaviour {
public:
    engine::Ref<ObjectStateCtrl> objectStateCtrl;
    // Set up with the template, before the parent wakes.
    std::vector<GridItemMechanicControllerContainer> mechanicControllers;

    virtual GridItemType gridItemType() const = 0;

    // Builds the dictionary from the pairs in order and configures each
    // controller. Waking does it; a template that fills the pairs later
    // calls it again. A second pair of one type is an error and the first is
    // kept: a throw here would escape the frame that made the object.
    void BuildMechanicControllerDictionary();
    const std::map<MechanicType, engine::Ref<GridItemMechanicCtrl>>& MechanicControllerDictionary() const {
        return _mechanicControllerDictionary;
    }
    // The live controller of the type, or nullptr.
    GridItemMechanicCtrl* TryGetController(MechanicType type) const;

    // Stores both and hands them to every controller.
    virtual void SetCellAndTile(TileCell* cell, Tile* tile);
    // Redraws the mechanics; the board calls it with each cell and tile
    // refresh.
    virtual void RefreshDisplay() = 0;
    // Every controller redraws itself, then the votes they cast are settled.
    virtual void RefreshForMechanics(bool includeCell, bool includeTile);

    // Tells the controller of each present mechanic of the container that
    // the clear preview marked or unmarked its item; mechanics without a
    // controller are skipped.
    void NotifyHighlightedForClear(const MechanicsContainer& mechanics, bool isHighlighted);

    TileCell* cell() const { return _cell.Get(); }
    Tile* tile() const { return _tile.Get(); }

protected:
    void Awake() override { BuildMechanicControllerDictionary(); }

    engine::Ref<TileCell> _cell;
    engine::Ref<Tile> _tile;

private:
    std::map<MechanicType, engine::Ref<GridItemMechanicCtrl>> _mechanicControllerDictionary;
};

class CellMechanicsParentCtrl : public GridItemMechanicsParentCtrl {
public:
    GridItemType gridItemType() const override { return GridItemType::Cell; }
    void RefreshDisplay() override { RefreshForMechanics(true, false); }
};

class TileMechanicsParentCtrl : public GridItemMechanicsParentCtrl {
public:
    GridItemType gridItemType() const override { return GridItemType::Tile; }
    void RefreshDisplay() override { RefreshForMechanics(true, true); }
};

}  // namespace lexiburst
