/*
 * Collects the bounds of objects and clamps a position so that bounds centred on it stay inside
 * others, one axis at a time.
 */
#include "foundation/math/bound_utils.h"

#include <algorithm>

#include "engine/physics2d/object_bounds.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

namespace {

// The lower limit is applied last, so it decides when both cannot hold. With limits 0 to 10 and
// margin 1, position 9 becomes 7 for extent 2; extent 5 allows at most 4 but at least 6, and gives
// 6.
float ClampAxis(float position, float extent, float lo, float hi, float margin) {
    position = std::min(position, hi - extent - margin);
    return std::max(position, lo + extent + margin);
}

}  // namespace

engine::Bounds BoundUtils::GetBoundsFromObject(const engine::SceneObject& object) { return engine::GetObjectBounds(object); }

engine::Bounds BoundUtils::GetBoundsForObject(const engine::SceneObject& parent) {
    // The parent's position is part of the result even when the children all lie to one side of
    // it.
    engine::Bounds bounds(parent.transform().position(), {});
    for (const engine::SceneObject* child : parent.children()) bounds.Encapsulate(GetBoundsFromObject(*child));
    return bounds;
}

engine::Vector2 BoundUtils::ClampBoundsWithinBounds(engine::Vector2 position, const engine::Bounds& targetBounds,
                                                    const engine::Bounds& constraintBounds, float margin) {
    const engine::Vector3 lo = constraintBounds.min();
    const engine::Vector3 hi = constraintBounds.max();
    // Only the target's extents count; its own centre is not read.
    return {ClampAxis(position.x, targetBounds.extents.x, lo.x, hi.x, margin),
            ClampAxis(position.y, targetBounds.extents.y, lo.y, hi.y, margin)};
}

}  // namespace lexiburst
