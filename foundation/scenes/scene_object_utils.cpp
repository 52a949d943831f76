/*
 * Switches a span of scene objects on or off, testing each for null before asking whether it is
 * alive.
 */
#include "foundation/scenes/scene_object_utils.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void SceneObjectUtils::SetActive(std::span<engine::SceneObject* const> objects, bool active) {
    for (engine::SceneObject* object : objects)
        if (object && object->IsAlive()) object->SetActive(active);
}

}  // namespace lexiburst
