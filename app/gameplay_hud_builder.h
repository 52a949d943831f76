#pragma once

#include "app/gameplay_hud_ctrl.h"

namespace lexiburst::app {

// The gameplay HUD: an overlay canvas laid out at the reference resolution
// (1080 x 1920) and scaled to the window, its texts inside the safe area:
// the score at the top left, the moves left at the top right and the word
// being traced (or a message) above the bottom edge.
GameplayHudCtrl* BuildGameplayHud();

}  // namespace lexiburst::app
