#pragma once

#include "board/tiles/tile_component.h"
#include "engine/math/color.h"

namespace lexiburst {

// The tile's colours: the body, the background by the tile's look and
// selection, and the clear-preview tint. The full look is the tile visuals'
// work, which overrides these; this form keeps what it was told.
class TileColourVisualCtrl : public TileComponent {
public:
    virtual void InitMeshColor(engine::Color colour) { _meshColor = colour; }
    virtual void SetPreviewTintActive(bool isActive) { _previewTintActive = isActive; }
    virtual void RefreshDisplay(bool /*useFade*/) {}

    engine::Color MeshColor() const { return _meshColor; }
    bool PreviewTintActive() const { return _previewTintActive; }

private:
    engine::Color _meshColor = engine::Color::white();
    bool _previewTintActive = false;
};

}  // namespace lexiburst
