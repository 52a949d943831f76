#include "presentation/haptics/trigger_haptics_on_btn_clicked_ctrl.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void TriggerHapticsOnBtnClickedCtrl::Reset() { btn = sceneObject()->GetComponent<engine::Button>(); }

void TriggerHapticsOnBtnClickedCtrl::Awake() {
    if (!btn) return;
    _clickToken = btn->onClick.Add([this] { TriggerHapticsCmd::Execute(hapticType); });
}

// The button may outlive this component.
void TriggerHapticsOnBtnClickedCtrl::OnDestroy() {
    if (btn) btn->onClick.Remove(_clickToken);
    _clickToken = 0;
}

}  // namespace lexiburst
