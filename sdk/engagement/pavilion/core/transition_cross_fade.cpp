/*
 * Drives the target's weight in its group from where it stands to 1, one Tick at a time, and
 * completes there.
 */
#include "sdk/engagement/pavilion/core/transition_cross_fade.h"

#include <utility>

#include "sdk/engagement/pavilion/core/group.h"

namespace bfn::pavilion {

TransitionCrossFade::TransitionCrossFade(Group& group, State& target, float duration, engine::AnimationCurve curve,
                                         bool restartAnimation)
    : group(group),
      target(target),
      animationCurve(std::move(curve)),
      restartAnimation(restartAnimation),
      useAnimationCurve(true),
      duration(duration) {}

TransitionCrossFade::TransitionCrossFade(Group& group, State& target, float duration, EaseType easeType,
                                         bool restartAnimation)
    : group(group), target(target), easeType(easeType), restartAnimation(restartAnimation), duration(duration) {}

void TransitionCrossFade::Begin() {
    elapsed = 0.0f;
    weightOnStart = target.Weight();
    // A fade of 2 seconds that starts at weight 0.25 takes 1.5 seconds. The field itself is
    // overwritten, so Begin must run only once per instance.
    duration = (1.0f - weightOnStart) * duration;
    if (restartAnimation) group.SetAnimationTime(target, 0.0f);
    // Covers an instant fade as well as a target already at full weight, and keeps Tick from
    // dividing by a duration of zero.
    if (duration <= 0.0f) {
        group.SetWeight(target, 1.0f);
        Complete();
    }
}

void TransitionCrossFade::Tick(float deltaTime) {
    elapsed += deltaTime;
    // Past the end the ease clamps and a curve reads on as it is keyed.
    const float x = weightOnStart + elapsed * (1.0f / duration);
    const float weight = useAnimationCurve ? animationCurve.Evaluate(x) : Easing::Ease(easeType, x);
    group.SetWeight(target, weight);
    // A curve need not end at 1, so the final weight is set outright.
    if (elapsed >= duration) {
        group.SetWeight(target, 1.0f);
        Complete();
    }
}

}  // namespace bfn::pavilion
