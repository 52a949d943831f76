#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace lexiburst {

struct BoundUtils {
    // Moves the 2D position so that the target's extents plus the margin stay
    // inside the constraint on each axis; when the target does not fit, the
    // lower limit wins.
    static engine::Vector2 ClampBoundsWithinBounds(engine::Vector2 position, const engine::Bounds& targetBounds,
                                                   const engine::Bounds& constraintBounds, float margin);
};

}  // namespace lexiburst
