#pragma once

#include "board/tiles/tile_component.h"

namespace lexiburst {

// The tile's part in idle hints; the hints override it.
class TileHintCtrl : public TileComponent {};

}  // namespace lexiburst
