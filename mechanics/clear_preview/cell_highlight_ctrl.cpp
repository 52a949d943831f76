/*
 * Shows, hides and recolours a cell's tint sprite.
 */
#include "mechanics/clear_preview/cell_highlight_ctrl.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void CellHighlightCtrl::SetHighlight(bool on) {
    engine::SpriteRenderer* sprite = cellHighlight.Get();
    if (!sprite) return;
    // Stored only once the sprite is found, so IsHighlighted does not change without one.
    _isHighlighted = on;
    sprite->sceneObject()->SetActive(on);
}

void CellHighlightCtrl::SetColor(engine::Color colour) {
    if (engine::SpriteRenderer* sprite = cellHighlight.Get()) sprite->color = colour;
}

}  // namespace lexiburst
