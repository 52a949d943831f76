/*
 * Builds one tween sequence on an image for each trigger and holds it in fadeSequence, so that a
 * new trigger or disabling can kill the previous run. It tests the enable flag and stores the
 * callbacks itself, then hands completion to the base class through CompletedLater.
 */
#include "presentation/ui_motion/fade_animation.h"

#include "engine/tweens/tweens.h"

namespace lexiburst {

void FadeAnimation::KillSequence() {
    if (fadeSequence) fadeSequence->Kill(false);
    fadeSequence.reset();
}

void FadeAnimation::TriggerAnimation(bool fromEnable, Callback onComplete, Callback onInitiate,
                                     engine::Ref<engine::RectTransform> newTarget, bool loopAnim) {
    if (fromEnable && !playOnEnable) return;
    if (newTarget) target = newTarget;
    onCompleteAction = std::move(onComplete);
    onInitiateAction = std::move(onInitiate);
    loop = loopAnim;
    // The old run is killed before the image is checked, so a trigger without an image still stops
    // it.
    KillSequence();
    engine::Image* image = imageTarget.Get();
    if (!image) return;

    fadeSequence = engine::Tweens::Sequence();
    const float half = duration / 2.0f;
    if (type == FadeAnimationType::FadeAlpha) {
        // Both legs fit into duration: 0.5 seconds gives 0.25 to endValue and 0.25 back to
        // startingValue, looping or not.
        fadeSequence->Append(engine::Tweens::Fade(*image, endValue, half));
        fadeSequence->Append(engine::Tweens::Fade(*image, startingValue, half));
    } else {
        fadeSequence->Append(engine::Tweens::Color(*image, endColor, loop ? half : duration));
        if (loop) fadeSequence->Append(engine::Tweens::Color(*image, startingColor, duration));
    }
    fadeSequence->SetUnscaledTime(true);
    fadeSequence->SetDelay(delay);
    fadeSequence->SetLoops(loop ? -1 : 1);
    fadeSequence->OnComplete(CompletedLater());
}

void FadeAnimation::OnDisable() {
    UIAnimation::OnDisable();
    KillSequence();
    // The base call works on currentTarget's transform; tweens on the image itself are killed
    // separately.
    if (engine::Image* image = imageTarget.Get()) engine::Tweens::Kill(image, false);
}

}  // namespace lexiburst
