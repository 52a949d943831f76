#pragma once

#include "engine/scene/scene_manager.h"

namespace lexiburst::app {

// The mission display of the HUD and of the level-start panel (a square of
// the given side), holding the display of its mission's kind.
engine::Prefab MissionDisplayTemplate(float side);

}  // namespace lexiburst::app
