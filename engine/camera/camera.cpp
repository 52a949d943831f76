/*
 * Converts points between world, viewport and screen space for a flat orthographic view, and keeps
 * track of the cameras that exist. The viewport is the middle step: the direct world-to-screen
 * conversions chain two single steps. World and viewport are linked by the object's position,
 * orthographicSize and aspect(), viewport and screen by pixelRect(), which reads the current
 * Screen size on each call. The constructors and destructor maintain the registry that main() and
 * allCameras() search.
 */
#include "engine/camera/camera.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// Live cameras in creation order; each camera adds and removes itself.
std::vector<Camera*>& Registry() {
    // Created on first use, so a camera built during static initialisation already finds the list.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
// Written out because a copy must register its own address. A new field has to be added to this
// list too, or copies will get its default.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      orthographicSize(other.orthographicSize),
      rect(other.rect),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      backgroundColor(other.backgroundColor),
      cullingMask(other.cullingMask),
      _aspect(other._aspect) {
    Registry().push_back(this);
}

Camera::~Camera() {
    auto& cameras = Registry();
    // Removing this way keeps the others in order, which decides the camera main() finds first.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width);
    const float h = static_cast<float>(Screen::height);
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

// The fraction is cut off: a width of 0.33 on a 1080-pixel screen is 356.4 and gives 356.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    if (_aspect > 0.0f) return _aspect;
    const Rect pixels = pixelRect();
    // A full 1080 by 1920 screen gives 0.5625. A rect without height gives 1 rather than a
    // division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// Zero or a negative value has the same effect as ResetAspect.
void Camera::SetAspect(float value) { _aspect = value > 0.0f ? value : 0.0f; }
void Camera::ResetAspect() { _aspect = 0.0f; }

// With size 5 the view is 10 units high, so a point 2.5 above the eye gets y 0.75. A view without
// extent maps to the centre, 0.5, and a camera without an object looks from the origin.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = sceneObject() ? sceneObject()->transform().position() : Vector3{};
    const float height = 2.0f * orthographicSize;
    const float width = height * aspect();
    return {width != 0.0f ? (world.x - eye.x) / width + 0.5f : 0.5f,
            height != 0.0f ? (world.y - eye.y) / height + 0.5f : 0.5f, world.z - eye.z};
}

// Inverse of WorldToViewportPoint: y 0.75 with size 5 is 0.25 * 10, or 2.5 units above the eye.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = sceneObject() ? sceneObject()->transform().position() : Vector3{};
    const float height = 2.0f * orthographicSize;
    const float width = height * aspect();
    return {eye.x + (viewport.x - 0.5f) * width, eye.y + (viewport.y - 0.5f) * height, eye.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    return {pixels.width != 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f,
            pixels.height != 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Bounds Camera::viewportBounds() const {
    const Vector3 eye = sceneObject() ? sceneObject()->transform().position() : Vector3{};
    const float height = 2.0f * orthographicSize;
    return Bounds({eye.x, eye.y, 0.0f}, {height * aspect(), height, 0.0f});
}

Camera* Camera::main() {
    for (Camera* camera : Registry())
        if (camera->IsAlive() && camera->isActiveAndEnabled() && camera->sceneObject()->tag == "MainCamera")
            return camera;
    return nullptr;
}

// The result is a copy of the list, so cameras created later do not appear in it.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> live;
    for (Camera* camera : Registry())
        if (camera->IsAlive() && camera->isActiveAndEnabled()) live.push_back(camera);
    return live;
}

}  // namespace engine
