#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"

namespace lexiburst {

void GridItemMechanicCtrl::SetCellAndTile(TileCell* cell, Tile* tile) {
    _cell = cell;
    _tile = tile;
}

}  // namespace lexiburst
