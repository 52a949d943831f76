/*
 * Converts points between screen, world and rectangle space in layers: containment builds on the
 * local point, which builds on the world point. A null camera means that world x and y already are
 * screen pixels, so the overlay case needs no projection.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& world) {
    const SceneObject* owner = rect.sceneObject();
    if (!owner) return false;
    // The point is put at the object's own depth, so that converting it to local space starts from
    // the object's plane.
    const float planeZ = owner->transform().position().z;
    if (!camera) {
        world = {screenPoint.x, screenPoint.y, planeZ};
        return true;
    }
    // Orthographic and unrotated: every depth gives the same x and y.
    const Vector3 hit = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    world = {hit.x, hit.y, planeZ};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    local = rect.sceneObject()->transform().InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // The order matters: local is filled in only when the conversion succeeds, and && keeps it
    // from being read otherwise.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return world.xy();
    return camera->WorldToScreenPoint(world).xy();
}

Vector3 RectTransformUtility::ScreenPointToCameraWorld(Vector2 screenPoint, const Camera& camera) {
    // The camera must sit on a scene object. At z -10 or 10 the depth is 10, its distance from the
    // z 0 plane.
    const float depth = std::abs(camera.sceneObject()->transform().position().z);
    Vector3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
    world.z = 0.0f;
    return world;
}

Vector3 RectTransformUtility::CenterInCameraWorld(const RectTransform& rect, const Camera* camera) {
    const Vector2 center = rect.rect().center();
    const Vector3 world = rect.sceneObject()->transform().TransformPoint({center.x, center.y, 0.0f});
    const Canvas* canvas = CanvasOf(rect.sceneObject());
    if (!camera || !canvas || canvas->renderMode == RenderMode::WorldSpace) return world;
    // An overlay canvas passes no camera here, so its world position is taken as pixels before the
    // given camera maps them into its own world.
    const Camera* canvasCamera = canvas->renderMode == RenderMode::ScreenSpaceCamera ? canvas->worldCamera.Get() : nullptr;
    return ScreenPointToCameraWorld(WorldToScreenPoint(canvasCamera, world), *camera);
}

}  // namespace engine
