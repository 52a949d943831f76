/*
 * Caches the camera found on its own object and works out the visible world size on each call, so
 * a changed orthographic size or aspect shows up at once.
 */
#include "presentation/board_layout/gameplay_camera_manager.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void GameplayCameraManager::Initialise() {
    if (engine::SceneObject* object = sceneObject()) _camera = object->GetComponent<engine::Camera>();
}

float GameplayCameraManager::CameraHeight() const {
    const engine::Camera* camera = Camera();
    return camera ? 2.0f * camera->orthographicSize : 0.0f;
}

float GameplayCameraManager::CameraWidth() const {
    const engine::Camera* camera = Camera();
    // Orthographic size 5 gives height 10, and an aspect of 0.5 then gives width 5.
    return camera ? CameraHeight() * camera->aspect() : 0.0f;
}

engine::Bounds GameplayCameraManager::ViewportBounds() const {
    const engine::Camera* camera = Camera();
    if (!camera) return {};
    const engine::Vector3 position = camera->transform().position();
    return engine::Bounds({position.x, position.y, 0.0f}, {CameraWidth(), CameraHeight(), 0.0f});
}

}  // namespace lexiburst
