/*
 * Raises the camera effect request chosen by triggerMode, as an intensity, a punch record or a
 * freshly drawn shake instance. The camera broadcaster subscribes to these events and plays them.
 */
#include "presentation/vfx/trigger_screen_shake_camera_ctrl.h"

#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

void TriggerScreenShakeCameraCtrl::TriggerConfiguredEffect() {
    switch (triggerMode) {
        case TriggerMode::Punch:
            TriggerPunch();
            break;
        case TriggerMode::ShakeIntensity:
            TriggerIntensity();
            break;
        // Covers ShakeData and also a stored number that matches no mode.
        default:
            TriggerData();
            break;
    }
}

void TriggerScreenShakeCameraCtrl::TriggerIntensity() {
    if (VfxEvents::TriggerCameraShakeScreenIntensity.HasHandlers())
        VfxEvents::TriggerCameraShakeScreenIntensity.Raise(intensity);
}

void TriggerScreenShakeCameraCtrl::TriggerPunch() {
    if (punchData && VfxEvents::TriggerCameraPunch.HasHandlers()) VfxEvents::TriggerCameraPunch.Raise(punchData.get());
}

void TriggerScreenShakeCameraCtrl::TriggerData() {
    // Checked before the draw, so a request nobody hears takes nothing from the shared random
    // generator.
    if (!screenShakeData || !VfxEvents::TriggerCameraShakeScreenData.HasHandlers()) return;
    const auto instance = ScreenShakeInstance::From(screenShakeData->ScreenShakeData);
    // The pointer is to a local, so a handler must copy what it needs and not keep it after the
    // call.
    VfxEvents::TriggerCameraShakeScreenData.Raise(&instance);
}

}  // namespace lexiburst
