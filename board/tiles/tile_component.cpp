/*
 * Stores the tile before OnConfigured, so overrides can already use tile().
 */
#include "board/tiles/tile_component.h"

#include "board/tiles/tile.h"

namespace lexiburst {

void TileComponent::Configure(Tile* tile) {
    _tile = tile;
    OnConfigured();
}

}  // namespace lexiburst
