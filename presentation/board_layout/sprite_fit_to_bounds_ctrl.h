#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/renderer.h"

namespace lexiburst {

// Stretches a sliced sprite around a box: its size becomes the box plus the
// padding, its position the box's centre plus the offset.
class SpriteFitToBoundsCtrl : public engine::Behaviour {
public:
    engine::Vector2 padding;
    engine::Vector2 offset;
    engine::Ref<engine::SpriteRenderer> targetSpriteRenderer;  // nothing is fitted without it

    // At once, or one frame later when waitForFrame.
    virtual void FitSpriteToBounds(const engine::Bounds& bounds, bool waitForFrame);

    // The sliced draw size last given to the renderer, in its own units
    // (world size over its world scale). The engine's sprite renderer draws
    // the sprite's own size; a back-end with sliced drawing reads this.
    engine::Vector2 DrawSize() const { return _drawSize; }

private:
    engine::Routine FitAfterFrame(engine::Bounds bounds);
    void FitNow(const engine::Bounds& bounds);

    engine::Vector2 _drawSize;
};

}  // namespace lexiburst
