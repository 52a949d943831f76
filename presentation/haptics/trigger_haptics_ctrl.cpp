/*
 * Plays one haptic through the command, or starts a routine that spaces out a series; enabling the
 * object and calling PlayHaptic take the same path.
 */
#include "presentation/haptics/trigger_haptics_ctrl.h"

namespace lexiburst {

void TriggerHapticsCtrl::OnEnable() {
    if (playOnEnable) PlayHaptic();
}

void TriggerHapticsCtrl::PlayHaptic() {
    if (playCameraShake) VfxEvents::TriggerCameraShakeScreenIntensity.Raise(camShakeType);
    if (repeatingHaptic) {
        StartRoutine(PlayRepeatingHaptic());
        return;
    }
    TriggerHapticsCmd::Execute(hapticType);
}

engine::Routine TriggerHapticsCtrl::PlayRepeatingHaptic() {
    // Checked before the first wait, so a count of 0 or a negative delay ends the series without
    // the routine's own shake.
    if (hapticRepeatcount <= 0 || hapticBeginDelay < 0.0f) co_return;
    co_await engine::WaitForSeconds{hapticBeginDelay};
    VfxEvents::TriggerCameraShakeScreenIntensity.Raise(ScreenShakeIntensity::Medium);
    for (int i = 0; i < hapticRepeatcount; ++i) {
        TriggerHapticsCmd::Execute(hapticType);
        // With the default delays of 0.07 s, haptics are due at about 0.07, 0.14 and 0.21 s; the
        // wait also follows the last one.
        co_await engine::WaitForSeconds{hapticRepeatDelay};
    }
}

}  // namespace lexiburst
