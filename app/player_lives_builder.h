#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The add-lives and lose-life panels on a scene's panel canvas.
void BuildPlayerLivesPanels(engine::SceneObject& canvas);

// The lives counter with its "+" button and the refill countdown beneath,
// and in their place while a grant runs the infinite heart with its time
// left; under the right end of the bar.
void BuildPlayerLivesDisplay(engine::SceneObject& bar);

}  // namespace lexiburst::app
