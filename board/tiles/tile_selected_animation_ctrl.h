#pragma once

#include "board/tiles/tile_component.h"

namespace lexiburst {

// The burst on the first traced tile and the jostle of tiles near the trace;
// the tile visuals override these.
class TileSelectedAnimationCtrl : public TileComponent {
public:
    virtual void PlaySelectionEffect() {}
    virtual void StopReaction() {}
};

}  // namespace lexiburst
