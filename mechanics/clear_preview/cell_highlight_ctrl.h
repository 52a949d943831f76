#pragma once

#include "board/tiles/cell_component.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/ui/renderer.h"

namespace lexiburst {

// The tint under a cell that the clear preview switches on for the cells a
// word would clear. Without its sprite it does nothing.
class CellHighlightCtrl : public CellComponent {
public:
    engine::Ref<engine::SpriteRenderer> cellHighlight;

    // Stores the state and shows or hides the sprite's object.
    virtual void SetHighlight(bool on);
    void SetColor(engine::Color colour);
    bool IsHighlighted() const { return _isHighlighted; }

private:
    bool _isHighlighted = false;
};

}  // namespace lexiburst
