#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Checks the sequencer's commands (and widgets that drive the same objects)
// make of the objects they are given.
struct CommandObjectValidation {
    // The object's rect transform. Throws MissingReferenceError when the
    // object is missing or destroyed, InvalidCastError when it has no rect
    // transform.
    static engine::RectTransform& GetRectTransformFromObject(const engine::SceneObject* target);
};

}  // namespace lexiburst
