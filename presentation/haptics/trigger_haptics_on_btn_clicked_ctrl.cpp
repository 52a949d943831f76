#include "presentation/haptics/trigger_haptics_on_btn_clicked_ctrl.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void TriggerHapticsOnBtnClickedCtrl::Reset() { btn = sceneObject()->GetComponent<engine::Button>(); }

void TriggerHapticsOnBtnClickedCtrl::Awake() {
    if (!btn) return;
    _click = btn->onClick.Add([this] { TriggerHapticsCmd::Execute(hapticType); });
}

// The button may outlive this component, and clicks may still come before
// the end of the frame frees it.
void TriggerHapticsOnBtnClickedCtrl::OnDestroy() { _click.Reset(); }

}  // namespace lexiburst
