/*
 * Runs the base trigger first, for the callbacks, the starting scale and the timing, then adds a
 * position shake whose completion goes back through CompletedLater.
 */
#include "presentation/ui_motion/shake_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace lexiburst {

void ShakeAnimation::TriggerAnimation(bool fromEnable, Callback onComplete, Callback onInitiate,
                                      engine::Ref<engine::RectTransform> newTarget, bool loopAnim) {
    // The base trigger returns nothing, so its refusal has to be tested here too, or the shake
    // would start anyway.
    if (fromEnable && !playOnEnable) return;
    UIAnimation::TriggerAnimation(fromEnable, std::move(onComplete), std::move(onInitiate), newTarget, loopAnim);
    if (!currentTarget) FindTarget(false);
    engine::Transform* t = CurrentTransform();
    if (!t) return;
    engine::ShakeSettings shake;
    shake.strength = shakeIntensity;
    shake.vibrato = 10;
    shake.randomness = 90.0f;
    shake.snapping = false;
    shake.fadeOut = true;
    auto tween = engine::Tweens::ShakePosition(*t, duration, shake);
    Configure(*tween, loopAnim, false);
    tween->OnComplete(CompletedLater());
}

}  // namespace lexiburst
