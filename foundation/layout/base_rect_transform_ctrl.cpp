/*
 * Finds the object's rectangle on demand and keeps it for later calls.
 */
#include "foundation/layout/base_rect_transform_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

engine::RectTransform* BaseRectTransformCtrl::GetRectTransform() {
    // The lookup repeats while the ref is empty, so a rectangle added later is still found; until
    // then callers get null, and GetSize a zero vector.
    if (!_rectTransform && sceneObject()) _rectTransform = sceneObject()->GetComponent<engine::RectTransform>();
    return _rectTransform.Get();
}

engine::Vector2 BaseRectTransformCtrl::GetSize() {
    const engine::RectTransform* rect = GetRectTransform();
    return rect ? rect->sizeDelta() : engine::Vector2{};
}

}  // namespace lexiburst
