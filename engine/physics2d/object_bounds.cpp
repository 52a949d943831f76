/*
 * Looks for components in a fixed order and stops at the first found, so an object with both a
 * renderer and a collider reports the renderer's box.
 */
#include "engine/physics2d/object_bounds.h"

#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"

namespace engine {

Bounds GetObjectBounds(const SceneObject& object) {
    if (const auto* renderer = object.GetComponent<Renderer>()) return renderer->bounds();
    if (const auto* collider = object.GetComponent<Collider2D>()) return collider->bounds();
    return Bounds(object.transform().position(), Vector3{});
}

}  // namespace engine
