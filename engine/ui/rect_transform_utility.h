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
    // Where a rectangle's centre shows in the world a camera sees, at z 0:
    // a rectangle on a screen-space canvas goes through the screen, one on
    // a world canvas stands where it is. Without a camera, its world centre.
    static Vector3 CenterInCameraWorld(const RectTransform& rect, const Camera* camera);
    // A screen point in the world a camera sees, at z 0 (the camera's
    // distance from that plane).
    static Vector3 ScreenPointToCameraWorld(Vector2 screenPoint, const Camera& camera);
};

}  // namespace engine
