#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// How a settings toggle shows its state: greyed out with its "off" marks
// shown while switched off, its own colour otherwise.
struct ToggleButtonLook {
    static void Show(bool toggledOff, engine::Image* image, engine::Color toggledOffColour, engine::Color defaultColour,
                     const std::vector<engine::Ref<engine::SceneObject>>& toggledOffObjects);
};

}  // namespace lexiburst
