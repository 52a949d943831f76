#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The shared yes-or-no popup on a scene's panel canvas, over a dim that
// keeps touches from what lies beneath: frame, header, body, a confirm and
// a deny button. The lives prompts and the ad popups show through it.
void BuildConfirmationPopup(engine::SceneObject& canvas);

}  // namespace lexiburst::app
