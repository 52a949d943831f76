#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lexiburst {

class Tile;
class TileCell;

// The on-screen part of one mechanic on a cell or tile. The board tells it
// what happens to its cell and tile; each kind of mechanic overrides the
// handlers it cares about.
class GridItemMechanicCtrl : public engine::Behaviour {
public:
    virtual void SetCellAndTile(TileCell* cell, Tile* tile);

    virtual void OnCellCleared() {}
    virtual void OnTryTileClear() {}
    virtual void OnTileCleared() {}
    virtual void OnTileDiscarded() {}
    virtual void OnTileValueModified(int /*amount*/) {}
    virtual void OnCellValueModified(int /*amount*/) {}
    virtual void OnTileMovementStarted() {}
    virtual void OnTileMovementPositionReached() {}
    virtual void OnTileMovementCompleted() {}
    // The moving tile, which may differ from the tile held in the cell.
    virtual void OnCellTraversed(Tile* /*tile*/) {}

    TileCell* cell() const { return _cell.Get(); }
    Tile* tile() const { return _tile.Get(); }

protected:
    engine::Ref<TileCell> _cell;
    engine::Ref<Tile> _tile;
};

}  // namespace lexiburst
