/*
 * Stores the cell before calling the hook, so OnConfigured can use cell().
 */
#include "board/tiles/cell_component.h"

#include "board/tiles/tile_cell.h"

namespace lexiburst {

void CellComponent::Configure(TileCell* cell) {
    _cell = cell;
    OnConfigured();
}

}  // namespace lexiburst
