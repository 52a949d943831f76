#pragma once

#include "engine/scene/scene_manager.h"

namespace lexiburst {
class MissionDisplayGeneratorCtrl;
}

namespace lexiburst::app {

// The mission display of the HUD and of the level-start panel (a square of
// the given side), holding the display of its mission's kind.
engine::Prefab MissionDisplayTemplate(float side);

// Lays the object out as a centred row of mission displays of the given
// side, made by the generator it gets; displays are named after nameAdditive.
MissionDisplayGeneratorCtrl* AddMissionDisplayRow(engine::SceneObject& row, const char* nameAdditive, float side,
                                                  float spacing);

}  // namespace lexiburst::app
