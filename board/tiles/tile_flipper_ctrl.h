#pragma once

#include "board/tiles/tile_component.h"

namespace lexiburst {

// Which face of the tile shows. The turning is the tile visuals' work, which
// overrides these; this form switches at once.
class TileFlipperCtrl : public TileComponent {
public:
    virtual void SetTileToBackFace() { _isShowingFrontFace = false; }
    virtual void SetTileToFrontFace() { _isShowingFrontFace = true; }
    virtual void FlipTileToFrontFace() { _isShowingFrontFace = true; }
    virtual void FlipTileToBackFace() { _isShowingFrontFace = false; }

    bool IsShowingFrontFace() const { return _isShowingFrontFace; }

protected:
    bool _isShowingFrontFace = true;
};

}  // namespace lexiburst
