/*
 * Compares the object under the pointer with the listed catchers and raises AnyInput on a match.
 */
#include "foundation/input/input_catcher_ctrl.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void InputCatcherCtrl::TryCatchInput(const engine::PointerEventData& eventData) {
    const engine::SceneObject* under = eventData.pointerCurrentRaycast.object.Get();
    // An unset list entry would otherwise equal "nothing under the pointer".
    if (!under) return;
    for (const auto& catcher : inputCatchers)
        if (catcher.Get() == under) AnyInput.Raise(eventData);
}

}  // namespace lexiburst
