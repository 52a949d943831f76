#pragma once

#include "board/tiles/tile_component.h"

namespace lexiburst {

// The tile's part in the level-complete celebration; the celebration
// overrides it.
class TileLevelCelebrationCtrl : public TileComponent {};

}  // namespace lexiburst
