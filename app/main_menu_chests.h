#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The level chest (left) and the star chest (right) of the main menu, each
// "LevelChest" / "StarChest" with its picture, its filled bar and its
// progress; a tap on a full one opens the reveal panel.
void BuildChests(engine::SceneObject& canvas);
// The reveal panel "ChestRevealPanel", its coin lines and its Claim button
// "ChestClaimButton", on the panel canvas (before its UIManager is made).
void BuildChestRevealPanel(engine::SceneObject& panels);

}  // namespace lexiburst::app
