#pragma once

#include "board/tiles/tile_component.h"

namespace lexiburst {

// Throws a discarded tile off the board. The effect itself belongs to the
// presentation, which overrides PopOff.
class TilePopOffCtrl : public TileComponent {
public:
    virtual void PopOff() {}
};

}  // namespace lexiburst
