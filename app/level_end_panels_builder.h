#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The panels that end a round, on the gameplay scene's panel canvas: "no
// moves left", the failed panel with its revive offer, the won round's
// popup and its summary; and the stand-in for the celebration that opens
// the summary.
void BuildLevelEndPanels(engine::SceneObject& canvas);

}  // namespace lexiburst::app
