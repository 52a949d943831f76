#pragma once

#include "engine/scene/scene_object.h"

namespace lexiburst {

// Adds the behaviours every board cell carries, the TileCell last so that it
// finds the others when it wakes. Scenes add their own looks (sprites,
// colliders) before calling this.
void AddCellParts(engine::SceneObject& cell);

}  // namespace lexiburst
