#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The game's name as its logo, centred across a reference-sized canvas with
// its top edge `top` below the canvas's top, played in as the scene starts.
void BuildGameLogo(engine::SceneObject& canvas, float top = 60.0f);

}  // namespace lexiburst::app
