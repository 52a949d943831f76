#include "presentation/indicators/base_indicator_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

engine::RectTransform* BaseIndicatorCtrl::RectTransform() const {
    return sceneObject() ? sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void BaseIndicatorCtrl::Release() {
    if (releaseToPool) {
        releaseToPool(*this);
        return;
    }
    if (sceneObject()) sceneObject()->SetActive(false);
}

}  // namespace lexiburst
