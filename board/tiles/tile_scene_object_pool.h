#pragma once

#include "board/tiles/tile.h"
#include "foundation/pools/scene_object_pool.h"

namespace lexiburst {

// The board tiles' pool kind.
class TileSceneObjectPool : public SceneObjectPool<Tile> {};

}  // namespace lexiburst
