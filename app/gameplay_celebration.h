#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst {
class FlowCtrl;
class LevelCompleteStarDisplayCtrl;
}

namespace lexiburst::app {

struct GameplayHud;

// A won level's celebration: fireworks off the HUD's moves counter onto
// the board, stars out of the tiles into the summary's star badge, and a
// skip button over the whole screen while it plays. The level-complete
// flow runs once it is over, so its popups come after the stars have landed.
void BuildLevelCelebration(engine::SceneObject& panelCanvas, const GameplayHud& hud,
                           LevelCompleteStarDisplayCtrl* badge, FlowCtrl* levelCompleteFlow);

}  // namespace lexiburst::app
