#pragma once

#include "board/tiles/tile_component.h"

namespace lexiburst {

// The tile's on-screen debug label; the tile visuals override it.
class TileDebugCtrl : public TileComponent {
public:
    virtual void RefreshDisplay() {}
};

}  // namespace lexiburst
