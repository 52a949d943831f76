#pragma once

#include "engine/math/vector.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. With no camera the
// rectangle is taken to live in screen pixels (an overlay canvas).
struct RectTransformUtility {
    // The screen point in the rectangle's local space (around its pivot).
    // False, with local untouched, for a rectangle not in a scene.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& world);
    // Edges included.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine
