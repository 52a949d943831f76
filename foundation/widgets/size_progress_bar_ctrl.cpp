/*
 * Sets the target rectangle's horizontal size to the bar value of the displayed amount, both when
 * a value is set and on tween updates.
 */
#include "foundation/widgets/size_progress_bar_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace lexiburst {

void SizeProgressBarCtrl::SetBarColour(engine::Color colour) {
    engine::RectTransform* rect = barTarget.Get();
    // Without a target, its scene object or an image, the colour is dropped.
    if (!rect || !rect->sceneObject()) return;
    if (auto* image = rect->sceneObject()->GetComponent<engine::Image>()) image->color = colour;
}

void SizeProgressBarCtrl::Draw() {
    if (engine::RectTransform* rect = barTarget.Get())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        GetBarValueForAmount(displayedAmount));
}

}  // namespace lexiburst
