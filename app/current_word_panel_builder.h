#pragma once

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst::app {

// The current-word panel above the board: the traced (or target) word with
// its score and multiplier over the multiplier bar, and the played word
// lingering after release. Returns the traced word's text.
engine::Text* BuildCurrentWordPanel(engine::SceneObject& parent, float top, float height);

}  // namespace lexiburst::app
