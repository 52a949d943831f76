#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace engine {

// An orthographic camera looking along +z from its object's position. The
// game is flat: the camera's rotation and scale are not used.
//
// Screen points are in pixels from the bottom-left corner of the screen;
// viewport points run from (0, 0) to (1, 1) over the camera's own rect. The z
// of a screen or viewport point is the distance along the view direction
// from the camera.
class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // Half the visible height, in scene units.
    float orthographicSize = 5.0f;
    // The part of the screen the camera draws into, normalised.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    int cullingMask = ~0;

    // Width over height of the camera's pixel rect, unless set explicitly.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The visible box: centred on the camera's (x, y) at z 0, sized
    // (2 × size × aspect, 2 × size, 0).
    Bounds viewportBounds() const;

    // The first enabled camera whose object is tagged "MainCamera", or none.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

private:
    float _aspect = 0.0f;  // 0: follow the pixel rect
};

}  // namespace engine
