#pragma once

#include <span>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace lexiburst {

// Line and curve geometry in 2D for effects and flying objects.
struct VectorUtils {
    static engine::Vector2 GetLineCenter(engine::Vector2 start, engine::Vector2 end);
    // Not clamped: a time outside [0, 1] runs past the ends.
    static engine::Vector2 GetPointAlongLine(engine::Vector2 start, engine::Vector2 end, float time);
    static float GetLineLength(engine::Vector2 start, engine::Vector2 end);
    // The unit direction turned a quarter counter-clockwise; zero for
    // (nearly) equal points.
    static engine::Vector2 GetPerpendicular(engine::Vector2 start, engine::Vector2 end);
    // The two legs run unclamped; only the final blend is clamped to [0, 1].
    static engine::Vector2 GetPointAlongQuadratic(engine::Vector2 start, engine::Vector2 end,
                                                  engine::Vector2 control, float time);
    // The centre of the source's rectangle in the target's local space; zero
    // when either is missing.
    static engine::Vector3 GetRelativePosition(const engine::RectTransform* sourceRect, const engine::Transform* target);
    // The rectangle spanning every point. Throws std::invalid_argument for
    // no points.
    static engine::Rect GetBounds(std::span<const engine::Vector2> points);
};

}  // namespace lexiburst
