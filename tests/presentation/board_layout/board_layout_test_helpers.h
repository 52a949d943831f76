/*
 * Builds the cell and camera objects that the board layout tests measure and look through, so a
 * test states a position and, where it matters, a renderer offset or a view size.
 */
#pragma once

#include <string>

#include "engine/camera/camera.h"
#include "engine/math/bounds.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"

namespace lexiburst::test {

// A cell object at the position whose renderer covers one unit square
// around local `centre`.
inline engine::SceneObject* MakeCellObject(engine::Vector3 position, engine::Vector3 center = {},
                                           const std::string& name = "Cell") {
    auto* object = engine::SceneObject::Create(name);
    object->transform().localPosition = position;
    object->AddComponent<engine::MeshRenderer>()->localBounds = engine::Bounds(center, {1, 1, 0});
    return object;
}

// The size is half the visible height, so the default 5 shows ten units from bottom to top.
inline engine::Camera* MakeCamera(engine::Vector3 at = {0, 0, -10}, float size = 5.0f) {
    auto* object = engine::SceneObject::Create("GameplayCamera");
    object->transform().localPosition = at;
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = size;
    return camera;
}

}  // namespace lexiburst::test
