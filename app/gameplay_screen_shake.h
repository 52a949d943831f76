#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The rig the gameplay camera sits under: it carries the camera shake's
// listener, so the shake moves the rig and never the camera itself.
engine::SceneObject* BuildCameraRig();
// The camera broadcaster, its shakes per intensity read from the screen shake
// database; the visual databases must be loaded first.
void BuildCameraShake();

}  // namespace lexiburst::app
