#pragma once

#include "engine/camera/camera.h"
#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

// Sizes and places an orthographic camera so that a box fills a chosen
// rectangle of the screen's safe area: the anchors are fractions of the
// safe area, the rectangle's own anchors when one is set.
class OrthographicCameraBoundsResizer : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> targetCamera;
    bool alignToTopOfAnchor = false;
    bool alignToBottomOfAnchor = false;
    engine::Ref<engine::RectTransform> rectTransformAnchorOverride;  // may be absent
    engine::Vector2 anchorMin{0.0f, 0.0f};
    engine::Vector2 anchorMax{1.0f, 1.0f};
    engine::Vector2 padding;  // kept for the scene; the fit does not read it

    // The box fills the anchor rectangle along the direction that constrains
    // it, centred in it or aligned to its top or bottom edge. Nothing without
    // a camera, on an empty screen or anchor rectangle, or for a box with no
    // size, since none of those gives a camera size.
    virtual void Fit(const engine::Bounds& bounds);
};

}  // namespace lexiburst
