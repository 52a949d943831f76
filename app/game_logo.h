#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The game's name as its logo, at the top centre of a reference-sized
// canvas, played in as the scene starts.
void BuildGameLogo(engine::SceneObject& canvas);

}  // namespace lexiburst::app
