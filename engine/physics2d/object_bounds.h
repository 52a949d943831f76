#pragma once

#include "engine/math/bounds.h"

namespace engine {

class SceneObject;

// The world box of an object: its renderer's, else its 2D collider's, else
// an empty box at its position.
Bounds GetObjectBounds(const SceneObject& object);

}  // namespace engine
