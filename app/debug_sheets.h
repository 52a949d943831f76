#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The debug sheet over the main menu or over a running level, with its
// button, shown only in debug mode.
void BuildMainMenuDebugSheet();
void BuildGameplayDebugSheet();

// The main menu's debug panels, under its panel canvas before its UIManager
// registers them: the custom level panel and the debug level list.
void BuildMainMenuDebugPanels(engine::SceneObject& panels);

}  // namespace lexiburst::app
