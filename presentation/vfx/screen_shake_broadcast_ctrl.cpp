/*
 * Turns UI shake requests into a stream of offsets. A request arrives through the
 * RectTransformShakeScreen subscription or a direct Shake call, the tween runs it, and Publish
 * raises each step for the listening rectangles.
 */
#include "presentation/vfx/screen_shake_broadcast_ctrl.h"

#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

void ScreenShakeBroadcastCtrl::Shake() {
    const auto instance = ScreenShakeInstance::From(screenShakeData);
    Shake(instance.strength, instance.vibrato);
}

void ScreenShakeBroadcastCtrl::Shake(float strength, int vibrato) {
    // Only strength and vibrato come from the caller; duration, delay, randomness, mode and fade
    // are read from screenShakeData.
    _positionTweener.Play(strength, vibrato, screenShakeData, /*unscaledTime=*/true);
}

void ScreenShakeBroadcastCtrl::OnEnable() {
    subscriptions() += VfxEvents::RectTransformShakeScreen.Add([this](float strength, int vibrato) {
        Shake(strength, vibrato);
    });
}

// Reset publishes a zero offset, so rectangles still listening are not left displaced by a shake
// cut short.
void ScreenShakeBroadcastCtrl::OnDestroy() { _positionTweener.Reset(); }

void ScreenShakeBroadcastCtrl::Publish(engine::Vector2 offset) {
    if (VfxEvents::RectTransformScreenShake.HasHandlers()) VfxEvents::RectTransformScreenShake.Raise(offset);
}

}  // namespace lexiburst
