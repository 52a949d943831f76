/*
 * Builds one scale tween per trigger on the current target and hands its end to the base class,
 * which moves on through the target list. The starting scale is stored before the tween exists,
 * because the base Update compares against it to tell when a timed list may advance. Disabling
 * cleans up the whole list, not just the current target.
 */
#include "presentation/ui_motion/scale_animation.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace lexiburst {

void ScaleAnimation::TriggerAnimation(bool fromEnable, Callback onComplete, Callback onInitiate,
                                      engine::Ref<engine::RectTransform> newTarget, bool loopAnim) {
    if (!AcceptTrigger(fromEnable, std::move(onComplete), std::move(onInitiate), newTarget, loopAnim)) return;
    engine::Transform* t = CurrentTransform();
    if (!t) return;
    RememberStartingScale();

    engine::TweenPtr tween;
    // The single-axis kinds change one component of the present scale: from (1, 1, 1), ScaleX with
    // endValueScaleSingle 2 ends at (2, 1, 1).
    engine::Vector3 end = t->localScale;
    switch (type) {
        case ScaleAnimationType::PunchScale: {
            // One random amount serves all three axes, so the punch stays uniform.
            const float p = engine::Random::Range(minScale, maxScale);
            engine::PunchSettings punch;
            punch.punch = {p, p, p};
            punch.vibrato = vibrato;
            punch.elasticity = elasticity;
            tween = engine::Tweens::PunchScale(*t, duration, punch);
            break;
        }
        case ScaleAnimationType::ScaleAll: end = endValueScaleAll; break;
        case ScaleAnimationType::ScaleX: end.x = endValueScaleSingle; break;
        case ScaleAnimationType::ScaleY: end.y = endValueScaleSingle; break;
        case ScaleAnimationType::ScaleZ: end.z = endValueScaleSingle; break;
    }
    // Only PunchScale has set tween by now.
    if (!tween) tween = engine::Tweens::Scale(*t, end, duration);
    // In list mode each target plays once, so that the next can follow.
    Configure(*tween, loop && !usingListOfTargets, true);
    tween->OnComplete(CompletedLater());
    if (onInitiateAction) onInitiateAction();
    // With delayBetweenCompletedAnims set, Completed advances the list instead.
    if (!delayBetweenCompletedAnims) StartTiming();
}

void ScaleAnimation::OnDisable() {
    UIAnimation::OnDisable();
    for (const auto& listed : targets) {
        engine::RectTransform* rect = listed.Get();
        if (!rect || !rect->sceneObject()) continue;
        engine::Transform& t = rect->sceneObject()->transform();
        engine::Tweens::Kill(&t, false);
        // The base call has already put the current target at scale one; the others stay at the
        // scale they were stopped at unless resetToVector3One is set.
        if (resetToVector3One) t.localScale = engine::Vector3::one();
    }
}

}  // namespace lexiburst
