/*
 * Solves for the orthographic size and position that put a world box inside a rectangle of the
 * screen. The anchors are clamped, mapped into the safe area and expressed as fractions of the
 * whole screen; the position is then worked out from the size. The early returns come before the
 * first write to the camera, so a refused fit leaves it untouched.
 */
#include "presentation/board_layout/orthographic_camera_bounds_resizer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/scene/transform.h"

namespace lexiburst {

namespace {

engine::Vector2 Clamp01(engine::Vector2 value) {
    return {std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f)};
}

}  // namespace

void OrthographicCameraBoundsResizer::Fit(const engine::Bounds& bounds) {
    engine::Camera* camera = targetCamera.Get();
    if (!camera) return;
    const float width = static_cast<float>(engine::Screen::width);
    const float height = static_cast<float>(engine::Screen::height);
    if (width <= 0.0f || height <= 0.0f) return;

    engine::Vector2 lo = anchorMin;
    engine::Vector2 hi = anchorMax;
    if (const engine::RectTransform* anchors = rectTransformAnchorOverride.Get()) {
        lo = anchors->anchorMin();
        hi = anchors->anchorMax();
    }
    lo = Clamp01(lo);
    hi = Clamp01(hi);

    const engine::Rect safe = engine::SafeArea::Get();
    // On a screen 2000 high, a safe area from y 100 to 1900 gives s0 0.05 and sh 0.9.
    const float s0 = safe.yMin() / height;
    const float sh = (safe.yMin() + safe.height) / height - s0;
    const float top = s0 + hi.y * sh;
    const float bottom = s0 + lo.y * sh;
    const float t0 = safe.xMin() / width;
    const float tw = (safe.xMin() + safe.width) / width - t0;
    const float right = t0 + hi.x * tw;
    const float left = t0 + lo.x * tw;
    // An anchor rectangle with no height or width has nothing to fit into:
    // the camera keeps its framing rather than take an infinite size.
    if (top <= bottom || right <= left) return;

    const float aspect = width / height;
    const engine::Vector3 center = bounds.center;
    const engine::Vector3 extents = bounds.extents;
    // Orthographic size is half the visible height, so extents.y 4 in a rectangle 0.8 of the
    // screen high needs 5. The larger need wins, so both axes fit.
    const float size = std::max(extents.y / (top - bottom), extents.x / (aspect * (right - left)));
    // The negated comparison also turns away NaN.
    if (!(size > 0.0f) || !std::isfinite(size)) return;
    camera->orthographicSize = size;

    float referenceY = center.y;
    // k measures from the screen's centre in camera sizes, with -1 at the bottom edge and 1 at the
    // top. Bottom 0.1 and top 0.7 give -0.2, so the camera sits 0.2 sizes above the box's centre.
    float k = bottom + top - 1.0f;
    if (alignToTopOfAnchor) {
        referenceY = center.y + extents.y;
        k = (top - 0.5f) * 2.0f;
    } else if (alignToBottomOfAnchor) {
        referenceY = center.y - extents.y;
        k = (bottom - 0.5f) * 2.0f;
    }

    engine::Transform& place = camera->transform();
    const engine::Vector3 at = place.position();
    place.SetPosition({center.x - aspect * (left + right - 1.0f) * size, referenceY - k * size, at.z});
}

}  // namespace lexiburst
