#pragma once

#include "app/gameplay_hud_builder.h"

namespace lexiburst::app {

// The gameplay scene's panel canvas: the UI manager with the level-start
// panel (the level's missions, large, before they fly to the HUD) and the
// in-level menu that the HUD's menu button opens.
void BuildGameplayPanels(const GameplayHud& hud);

}  // namespace lexiburst::app
