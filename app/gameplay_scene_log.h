#pragma once

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {
class WordDictionaryDefault;
}

namespace lexiburst::app {

class GameplayHudCtrl;

// Writes what the player did to the log, so a scripted run can be checked
// from it: the words played, each full board, the panels shown with their
// texts, and once per round that the board is ready to play (with the HUD's
// level text).
void AddGameplaySceneLog(engine::SceneObject& object, GameplayHudCtrl* hud, WordDictionaryDefault* words,
                         engine::Text* levelText);

}  // namespace lexiburst::app
