#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "mechanics/ftue/hand_anchor.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// A request for a first-time hint, built by the feature that shows a new
// button. Whether the player has seen it already is that feature's to keep.
struct FtueData {
    // What the hint copies; it must hold a button.
    engine::Ref<engine::SceneObject> sourceObject;
    // Also run when the copy is tapped; none for nothing more.
    std::function<void()> onClick;
    bool useHand = false;
    HandAnchor handAnchor = HandAnchor::None;
};

}  // namespace lexiburst
