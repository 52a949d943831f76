#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "mechanics/model/mechanic_type.h"
#include "mechanics/model/mechanic_value_data_model.h"
#include "round/dynamic_game_elements/dynamic_game_element_data_model.h"

namespace lexiburst {

class ObjectStateCtrl;
class Tile;
class TileCell;

enum class GridItemType { None = 0, Cell = 1, Tile = 2 };

// The cell's and the tile's value of one mechanic kind; either may be none.
using MechanicValuesPair =
    std::pair<std::shared_ptr<MechanicValueDataModel>, std::shared_ptr<MechanicValueDataModel>>;

// The on-screen part of one mechanic on a cell or tile. The board tells it
// what happens to its cell and tile; each kind of mechanic overrides the
// handlers it cares about and draws itself in RefreshDisplay.
class GridItemMechanicCtrl : public engine::Behaviour {
public:
    MechanicType type = MechanicType::None;
    // Shown while the mechanic is present; may be unset.
    engine::Ref<engine::SceneObject> visualParent;
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDisable;

    void Configure(GridItemType gridItemType, ObjectStateCtrl* objectStateCtrl);
    virtual void SetCellAndTile(TileCell* cell, Tile* tile);
    // Shows or hides the visual parent at once; the objects to enable and
    // disable are voted on, and the parent settles the votes after a refresh.
    void SetActive(bool value);

    // The element held while the mechanic acts; none in the base.
    virtual DynamicGameElementPtr DynamicGameElementData() const { return nullptr; }
    virtual MechanicValuesPair GetValuesForMechanic(bool includeCell, bool includeTile) const;
    static int CombineMechanicValues(const MechanicValuesPair& values);
    virtual void RegisterDynamicElement(bool registerElement);
    virtual void RefreshDisplay(bool includeCell, bool includeTile) = 0;

    virtual void OnCellCleared() {}
    virtual void OnTryTileClear() {}
    virtual void OnTileCleared() {}
    virtual void OnTileDiscarded() {}
    virtual void OnTileValueModified(int /*modifier*/) {}
    virtual void OnCellValueModified(int /*modifierAmount*/) {}
    virtual void OnTileMovementStarted() {}
    virtual void OnTileMovementPositionReached() {}
    virtual void OnTileMovementCompleted() {}
    virtual void OnCellHighlightedForClear(bool /*isHighlighted*/) {}
    virtual void OnTileHighlightedForClear(bool /*isHighlighted*/) {}
    // The moving tile, which may differ from the tile held in the cell.
    virtual void OnCellTraversed(Tile* /*tile*/) {}

    GridItemType gridItemType() const { return _gridItemType; }
    TileCell* cell() const { return _cell.Get(); }
    Tile* tile() const { return _tile.Get(); }
    bool dynamicGameElementRegistered() const { return _dynamicGameElementRegistered; }

protected:
    // A pooled tile or a cleared cell must never hold the letter search or
    // the end check for ever; kinds that override these call them.
    void OnDisable() override { ReleaseDynamicElement(); }
    void OnDestroy() override { ReleaseDynamicElement(); }

    engine::Ref<ObjectStateCtrl> _objectStateCtrl;
    GridItemType _gridItemType = GridItemType::None;
    engine::Ref<TileCell> _cell;
    engine::Ref<Tile> _tile;

private:
    void ReleaseDynamicElement();

    bool _dynamicGameElementRegistered = false;
    // The record registered, so that the very one is taken back.
    DynamicGameElementPtr _registeredElement;
};

}  // namespace lexiburst
