#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst {
class UIPanelCtrl;
}

namespace lexiburst::app {

// The roadmap of mechanics in the game's screens: its bar in the main menu
// and on the level-complete panel, and the unlock popup with its flight to
// the Play button.

// The lobby bar across the menu's canvas, above the path.
void BuildLobbyRoadmapBar(engine::SceneObject& canvas);
// The game bar on the level-complete panel, over its frame; it refreshes
// each time the panel shows.
void BuildGameRoadmapBar(UIPanelCtrl& panel);
// The unlock popup on the menu's panel canvas (before its UIManager is made,
// which registers it).
void BuildRoadmapUnlockPanel(engine::SceneObject& panels);
// The popup as a step of the menu's flow on `flow`.
void AddRoadmapUnlockFlowItem(engine::SceneObject& flow);

}  // namespace lexiburst::app
