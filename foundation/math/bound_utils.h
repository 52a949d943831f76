#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

struct BoundUtils {
    // The object's renderer bounds, else its collider's, else zero-sized
    // bounds at its position.
    static engine::Bounds GetBoundsFromObject(const engine::SceneObject& object);
    // Zero-sized bounds at the parent's position, grown to enclose each
    // direct child's bounds.
    static engine::Bounds GetBoundsForObject(const engine::SceneObject& parent);

    // Moves the 2D position so that the target's extents plus the margin stay
    // inside the constraint on each axis; when the target does not fit, the
    // lower limit wins.
    static engine::Vector2 ClampBoundsWithinBounds(engine::Vector2 position, const engine::Bounds& targetBounds,
                                                   const engine::Bounds& constraintBounds, float margin);
};

}  // namespace lexiburst
