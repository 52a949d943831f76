/*
 * Works out points, lengths and bounds for lines, curves and rectangles, and keeps no state. A
 * point on a line is the start plus a fraction of the way to the end; the curve applies that blend
 * three times.
 */
#include "foundation/math/vector_utils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

using engine::Vector2;

engine::Vector3 VectorUtils::GetRelativePosition(const engine::RectTransform* sourceRect, const engine::Transform* target) {
    if (!sourceRect || !target) return {};
    const Vector2 center = sourceRect->rect().center();
    // Going through world space means that source and target need not share a parent.
    const engine::Vector3 world = sourceRect->transform().TransformPoint({center.x, center.y, 0.0f});
    return target->InverseTransformPoint(world);
}

Vector2 VectorUtils::GetLineCenter(Vector2 start, Vector2 end) { return start + (end - start) * 0.5f; }

Vector2 VectorUtils::GetPointAlongLine(Vector2 start, Vector2 end, float time) {
    return start + (end - start) * time;
}

float VectorUtils::GetLineLength(Vector2 start, Vector2 end) { return Vector2::Distance(start, end); }

Vector2 VectorUtils::GetPerpendicular(Vector2 start, Vector2 end) {
    const Vector2 direction = end - start;
    const float length = direction.magnitude();
    // Such a short line has no usable direction, and a length of 0 would divide by zero.
    if (length <= 0.00001f) return Vector2::zero();
    const Vector2 unit = direction / length;
    return {-unit.y, unit.x};
}

Vector2 VectorUtils::GetPointAlongQuadratic(Vector2 start, Vector2 end, Vector2 control, float time) {
    // First a point on each leg, then a blend of the two. Start (0, 0), control (1, 2) and end (2,
    // 0) at 0.5 give (0.5, 1) and (1.5, 1), and so (1, 1).
    const Vector2 a = start + (control - start) * time;
    const Vector2 b = control + (end - control) * time;
    return a + (b - a) * std::clamp(time, 0.0f, 1.0f);
}

engine::Rect VectorUtils::GetBounds(std::span<const Vector2> points) {
    if (points.empty()) throw std::invalid_argument("UV points array is null or empty");
    // Starting from a real point rather than zero keeps the origin out of the result: (1, 5) and
    // (4, 2) give position (1, 2) and size (3, 3).
    Vector2 lo = points.front();
    Vector2 hi = points.front();
    for (const Vector2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace lexiburst
