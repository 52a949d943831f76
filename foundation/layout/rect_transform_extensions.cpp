/*
 * Reduces UI rectangles to axis-aligned boxes and compares those. The boxes come from three
 * sources: WorldRect uses the size delta around the position, GetScreenSpaceRect uses the actual
 * size and the pivot with y measured downwards, and the rest read the world corners. The same pair
 * can therefore get different answers from different tests, so switching a caller from one to
 * another may change its result. Each public method checks its rectangles with Present before
 * reading them, directly or through the method it calls.
 */
#include "foundation/layout/rect_transform_extensions.h"

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/rect_extensions.h"

namespace lexiburst {

namespace {

// Covers null, a destroyed rectangle and one without a scene object.
bool Present(const engine::RectTransform* rt) { return rt && rt->IsAlive() && rt->sceneObject(); }

// Describes the same area with positive sizes: x 10 with width -4 becomes x 6 with width 4.
engine::Rect Normalized(engine::Rect r) {
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

// The comparisons are strict, so spans 0 to 10 and 10 to 20 do not overlap.
bool StrictlyOverlap(const engine::Rect& a, const engine::Rect& b) {
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

}  // namespace

engine::Rect RectTransformExtensions::WorldRect(const engine::RectTransform* rt) {
    if (!Present(rt)) return {};
    const engine::Vector2 sizeDelta = rt->sizeDelta();
    const engine::Vector3 scale = rt->transform().lossyScale();
    const engine::Vector3 position = rt->transform().position();
    // A size delta of 200 by 100 at scale 0.5 and position (300, 200) gives a 100 by 50 rectangle
    // starting at (250, 175). The pivot plays no part.
    const float width = sizeDelta.x * scale.x;
    const float height = sizeDelta.y * scale.y;
    return {position.x - width * 0.5f, position.y - height * 0.5f, width, height};
}

bool RectTransformExtensions::Overlaps(const engine::RectTransform* a, const engine::RectTransform* b) {
    return Overlaps(a, b, false);
}

bool RectTransformExtensions::Overlaps(const engine::RectTransform* a, const engine::RectTransform* b,
                                       bool allowInverse) {
    if (!Present(a) || !Present(b)) return false;
    engine::Rect ra = WorldRect(a);
    engine::Rect rb = WorldRect(b);
    // A negative scale yields a negative width or height, which the strict comparison does not
    // expect; without this flag such rectangles are compared as they are.
    if (allowInverse) {
        ra = Normalized(ra);
        rb = Normalized(rb);
    }
    return StrictlyOverlap(ra, rb);
}

engine::Rect RectTransformExtensions::GetScreenSpaceRect(const engine::RectTransform* rt, float scaleOffset) {
    if (!Present(rt)) return {};
    const engine::Vector2 size = rt->size();
    const engine::Vector3 scale = rt->transform().lossyScale();
    const engine::Vector3 position = rt->transform().position();
    const engine::Vector2 pivot = rt->pivot();
    const float width = size.x * scale.x * scaleOffset;
    const float height = size.y * scale.y * scaleOffset;
    // The world position is used directly as pixels, with no camera involved. On a screen 1080
    // high, a rectangle 100 high at y 800 with pivot 0.5 has its top edge at 850, so the result is
    // 1080 - 800 - 50 = 230 from the top. Because the offsets use the scaled size, scaleOffset
    // grows or shrinks the rectangle about its pivot.
    return {position.x - width * pivot.x,
            static_cast<float>(engine::Screen::height) - position.y - height * (1.0f - pivot.y), width, height};
}

bool RectTransformExtensions::RectTransformOverlapsInScreenSpace(const engine::RectTransform* a,
                                                                 const engine::RectTransform* b) {
    if (!Present(a) || !Present(b)) return false;
    return StrictlyOverlap(GetScreenSpaceRect(a, 1.0f), GetScreenSpaceRect(b, 1.0f));
}

bool RectTransformExtensions::RectTransformContainsInScreenSpace(const engine::RectTransform* a,
                                                                 const engine::RectTransform* b,
                                                                 float sourceScaleOffset, float targetScaleOffset) {
    if (!Present(a) || !Present(b)) return false;
    // Each factor applies to its own rectangle, the source factor to a and the target factor to b,
    // so a target factor below 1 shrinks b toward its pivot before the test.
    return RectExtensions::Contains(GetScreenSpaceRect(a, sourceScaleOffset), GetScreenSpaceRect(b, targetScaleOffset));
}

engine::Bounds RectTransformExtensions::GetBounds(const engine::RectTransform* rt) {
    if (!Present(rt)) return {};
    const auto corners = rt->GetWorldCorners();
    // Starting from a real corner instead of default bounds keeps the world origin out of the
    // result.
    engine::Bounds bounds(corners[0], engine::Vector3::zero());
    for (const auto& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

std::array<engine::Vector3, 4> RectTransformExtensions::GetCornerPositions(const engine::RectTransform* rt) {
    if (!Present(rt)) return {};
    return rt->GetWorldCorners();
}

bool RectTransformExtensions::DoesRectTransformsIntersect(const engine::RectTransform* a,
                                                          const engine::RectTransform* b) {
    if (!Present(a) || !Present(b)) return false;
    const auto ca = a->GetWorldCorners();
    const auto cb = b->GetWorldCorners();
    // Corners 0 and 2 are the bottom-left and top-right, which serve as minimum and maximum as
    // long as the rectangle is not rotated or mirrored. Depth is ignored.
    const engine::Vector3 aMin = ca[0], aMax = ca[2], bMin = cb[0], bMax = cb[2];
    return aMin.x < bMax.x && aMax.x > bMin.x && aMin.y < bMax.y && aMax.y > bMin.y;
}

bool RectTransformExtensions::DoesEncapsulateCenter(const engine::RectTransform* a, const engine::RectTransform* b) {
    if (!Present(a) || !Present(b)) return false;
    const auto corners = a->GetWorldCorners();
    // WorldRect is centred on the position, so this centre is b's world position whatever its
    // size, scale or pivot.
    const engine::Vector2 center = WorldRect(b).center();
    return center.x >= corners[0].x && center.x <= corners[2].x && center.y >= corners[0].y &&
           center.y <= corners[2].y;
}

}  // namespace lexiburst
