/*
 * Sets a sprite's draw size and position from a world box, within the call or a frame later
 * through a routine that ends in the same FitNow.
 */
#include "presentation/board_layout/sprite_fit_to_bounds_ctrl.h"

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

void SpriteFitToBoundsCtrl::FitSpriteToBounds(const engine::Bounds& bounds, bool waitForFrame) {
    if (waitForFrame) {
        StartRoutine(FitAfterFrame(bounds));
        return;
    }
    FitNow(bounds);
}

// The box is copied into the routine, which outlives the call that started it.
engine::Routine SpriteFitToBoundsCtrl::FitAfterFrame(engine::Bounds bounds) {
    co_await engine::NextFrame{};
    FitNow(bounds);
}

void SpriteFitToBoundsCtrl::FitNow(const engine::Bounds& bounds) {
    engine::SpriteRenderer* sprite = targetSpriteRenderer.Get();
    if (!sprite) return;
    engine::Transform& place = sprite->transform();
    // The lossy scale includes the parents' scales, which a local scale would miss. Extent 4 with
    // padding 1 is 9 world units, so at scale 1.5 the draw size is 6.
    const engine::Vector3 scale = place.lossyScale();
    const float worldWidth = 2.0f * bounds.extents.x + padding.x;
    const float worldHeight = 2.0f * bounds.extents.y + padding.y;
    // A zero scale would divide by zero: the sprite cannot show then anyway.
    sprite->size = {scale.x != 0.0f ? worldWidth / scale.x : 0.0f, scale.y != 0.0f ? worldHeight / scale.y : 0.0f};
    // Keeping z leaves the sprite at its own depth.
    const engine::Vector3 at = place.position();
    place.SetPosition({bounds.center.x + offset.x, bounds.center.y + offset.y, at.z});
}

}  // namespace lexiburst
