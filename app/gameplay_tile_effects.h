#pragma once

#include "engine/scene/scene_manager.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {
class TilePopOffCtrl;
}

namespace lexiburst::app {

// Sorting orders of the bursts: above every part of a tile, the shadows
// under the pieces.
struct TileShatterSortingOrders {
    static constexpr int Shadows = 20;
    static constexpr int Pieces = 21;
};

// One burst: a root effect over the pieces (in the tile's cream) and their
// darker shadows, seeded alike so the shadows follow the pieces.
engine::Prefab TileShatterTemplate();

// The board's tile bursts, with a warm pool, the crumble sound of the sound
// database and a light haptic per played letter; the visual databases must
// be loaded first.
void BuildTileShatterEffects();

// A discarded tile's throw: the authored ranges, the pop-off scale record
// of the pop-off database (on the tile's display) and, once it has landed,
// the tile upright again and back in its pool.
void ConfigureTilePopOff(TilePopOffCtrl& popOff, engine::SceneObject& display);

}  // namespace lexiburst::app
