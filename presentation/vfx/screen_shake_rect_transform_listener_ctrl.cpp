/*
 * Moves a UI rectangle by the offsets the UI broadcaster publishes, measured from the anchored
 * position it had in Awake.
 */
#include "presentation/vfx/screen_shake_rect_transform_listener_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

void ScreenShakeRectTransformListenerCtrl::Awake() {
    if (!_rectTransform.Get()) _rectTransform = sceneObject()->GetComponent<engine::RectTransform>();
    if (auto* rect = _rectTransform.Get()) _startPosition = rect->anchoredPosition();
}

void ScreenShakeRectTransformListenerCtrl::OnEnable() {
    subscriptions() += VfxEvents::RectTransformScreenShake.Add([this](engine::Vector2 offset) {
        // Each offset starts from the stored rest, so offsets do not add up. Without a rectangle
        // the offset is dropped.
        if (auto* rect = _rectTransform.Get()) rect->SetAnchoredPosition(_startPosition + offset);
    });
}

}  // namespace lexiburst
