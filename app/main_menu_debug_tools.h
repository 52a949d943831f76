#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst {
class MainMenuPathLevelNodeCtrl;
}

namespace lexiburst::app {

// The testers' tools of the main menu, built in its debug view only (debug
// mode and the menu's debug flag): the custom level editor behind the
// "CustomLevelButton", the tutorial button, the debug levels, and a label
// under each path node.

// The buttons and the editor's panel on a canvas of their own above the
// menu, and the debug levels (added once a run).
void BuildMainMenuDebugTools();
// The node's missions and mechanics beside it, with a button that copies
// its level.
void AddLevelNodeDebugLabel(engine::SceneObject& nodeObject, MainMenuPathLevelNodeCtrl& node);

}  // namespace lexiburst::app
