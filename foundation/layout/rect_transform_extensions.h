#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

// Geometry of UI rectangles in world and screen space. World corners come in
// the order bottom-left, top-left, top-right, bottom-right. An absent
// rectangle has an empty rectangle, no corners to speak of (all zero) and
// overlaps, contains and intersects nothing.
struct RectTransformExtensions {
    // Size delta times the lossy scale, centred on the world position.
    static engine::Rect WorldRect(const engine::RectTransform* rt);
    // The world rectangles overlap; touching edges do not count.
    static bool Overlaps(const engine::RectTransform* a, const engine::RectTransform* b);
    // allowInverse first turns rectangles of negative width or height around.
    static bool Overlaps(const engine::RectTransform* a, const engine::RectTransform* b, bool allowInverse);

    // A screen rectangle measured from the top edge of the screen, its size
    // the rectangle's times the lossy scale times scaleOffset.
    static engine::Rect GetScreenSpaceRect(const engine::RectTransform* rt, float scaleOffset);
    static bool RectTransformOverlapsInScreenSpace(const engine::RectTransform* a, const engine::RectTransform* b);
    // Edges included.
    static bool RectTransformContainsInScreenSpace(const engine::RectTransform* a, const engine::RectTransform* b,
                                                   float sourceScaleOffset = 1.0f, float targetScaleOffset = 1.0f);

    // Grows from the first world corner, with no size, to take in all four.
    static engine::Bounds GetBounds(const engine::RectTransform* rt);
    static std::array<engine::Vector3, 4> GetCornerPositions(const engine::RectTransform* rt);
    // The boxes from each one's bottom-left to its top-right world corner
    // overlap strictly on both axes.
    static bool DoesRectTransformsIntersect(const engine::RectTransform* a, const engine::RectTransform* b);
    // The centre of b's world rectangle lies between a's bottom-left and
    // top-right world corners, edges included.
    static bool DoesEncapsulateCenter(const engine::RectTransform* a, const engine::RectTransform* b);
};

}  // namespace lexiburst
