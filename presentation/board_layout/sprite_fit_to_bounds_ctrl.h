#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/renderer.h"

namespace lexiburst {

// Stretches a sliced (or tiled) sprite around a box: the renderer's draw size
// becomes the box plus the padding, in its own units (world size over its
// world scale), and its position the box's centre plus the offset.
class SpriteFitToBoundsCtrl : public engine::Behaviour {
public:
    engine::Vector2 padding;
    engine::Vector2 offset;
    engine::Ref<engine::SpriteRenderer> targetSpriteRenderer;  // nothing is fitted without it

    // At once, or one frame later when waitForFrame.
    virtual void FitSpriteToBounds(const engine::Bounds& bounds, bool waitForFrame);

private:
    engine::Routine FitAfterFrame(engine::Bounds bounds);
    void FitNow(const engine::Bounds& bounds);
};

}  // namespace lexiburst
