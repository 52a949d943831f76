/*
 * Computes one uniform scale from the panel's size and the room around it, and writes it to the
 * panel's transform on enable and on each update, so a resized window is followed.
 */
#include "app/fit_to_safe_area_ctrl.h"

#include <algorithm>

#include "app/screen_shape.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst::app {

void FitToSafeAreaCtrl::Fit() {
    const auto* rect = sceneObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 size = rect->size();
    engine::Vector2 room = SafeAreaInReferenceUnits();
    if (insideParent) {
        const engine::SceneObject* parent = sceneObject()->parent();
        const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
        if (!parentRect) return;
        room = parentRect->size();
    }
    // An axis the rectangle takes no size on (a column of zero width) does
    // not bind.
    float scale = 1.0f;
    // The scale starts at 1, so an axis with room to spare changes nothing. A panel of 860 by 1100
    // in a room of 1920 by 900 with margin 24 gets 852 / 1100, about 0.77, from its height.
    if (size.x > 0.0f) scale = std::min(scale, (room.x - 2.0f * margin) / size.x);
    if (size.y > 0.0f) scale = std::min(scale, (room.y - 2.0f * margin) / size.y);
    // A room smaller than its two margins gives a negative value, which would mirror the panel;
    // the lower bound keeps the scale positive.
    scale = std::clamp(scale, 0.05f, 1.0f);
    sceneObject()->transform().localScale = {scale, scale, 1.0f};
}

}  // namespace lexiburst::app
