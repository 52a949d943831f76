/*
 * Applies a toggle's state to its image and marks without remembering it, so a caller has to call
 * again after each change.
 */
#include "presentation/widgets/toggle_button_look.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace lexiburst {

void ToggleButtonLook::Show(bool toggledOff, engine::Image* image, engine::Color toggledOffColour,
                            engine::Color defaultColour,
                            const std::vector<engine::Ref<engine::SceneObject>>& toggledOffObjects) {
    // A null image skips only the colour; the marks below are still switched.
    if (image) image->color = toggledOff ? toggledOffColour : defaultColour;
    for (const engine::Ref<engine::SceneObject>& object : toggledOffObjects)
        if (engine::SceneObject* live = object.Get()) live->SetActive(toggledOff);
}

}  // namespace lexiburst
