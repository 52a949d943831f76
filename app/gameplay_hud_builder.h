#pragma once

#include "app/gameplay_hud_ctrl.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {
class MissionDisplayGeneratorCtrl;
}

namespace lexiburst::app {

struct GameplayHud {
    GameplayHudCtrl* hud = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* movesText = nullptr;
    engine::Text* currentWordText = nullptr;
    // The coin tally coin flights land in and leave from.
    engine::Text* coinsText = nullptr;
    engine::Button* menuButton = nullptr;
    // The HUD's mission displays, registered under their missions' GUIDs.
    MissionDisplayGeneratorCtrl* missionGenerator = nullptr;
    // Where the level-start panel's displays fly to the HUD.
    engine::SceneObject* detachedMissionsContainer = nullptr;
};

// The gameplay HUD: an overlay canvas laid out at the reference resolution
// (1080 x 1920) and scaled to the window, inside the safe area: the menu
// button and the level number at the top left, the moves left at the top
// right, the missions under them, the current-word panel above the board
// and the score above the bottom edge, the coins held at its left.
GameplayHud BuildGameplayHud();

}  // namespace lexiburst::app
