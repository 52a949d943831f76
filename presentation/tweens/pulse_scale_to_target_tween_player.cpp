/*
 * Chains two scale tweens into one sequence, first to the pulse scale and then to the target
 * scale. Eases and relative flags belong to each part, while delay, update type and loops belong
 * to the sequence, so a loop repeats the pair. A target without a transform gives null.
 */
#include "presentation/tweens/pulse_scale_to_target_tween_player.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

engine::TweenPtr PulseScaleToTargetTweenPlayer::Play(engine::Object* target, const PulseScaleToTargetTweenData& data,
                                                     const PulseScaleToTargetTweenOverride& overrides) const {
    using S = TweenPlayerSupport;
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    const float total = S::Pick(overrides.Duration, data.duration);
    // A total of 2 s with a proportion of 0.25 gives 0.5 s of pulse and leaves 1.5 s for the
    // second part; both stay non-negative while the proportion is within 0 to 1.
    const float pulse = total * data.pulseScaleDurationPercentage;
    const engine::Vector3 end = S::Pick(overrides.TargetScale, data.targetScale);
    // Written at once, not by the sequence, so the starting scale already shows during a delay.
    if (data.setStartingScale) transform->localScale = data.startingScale;

    auto toPulse = engine::Tweens::Scale(*transform, data.pulseScale, pulse);
    toPulse->SetEase(S::Ease(data.easeType));
    toPulse->SetRelative(data.pulseScaleIsRelative);
    auto toTarget = engine::Tweens::Scale(*transform, end, total - pulse);
    toTarget->SetEase(S::Ease(data.targetScaleEaseType));
    toTarget->SetRelative(data.targetScaleIsRelative);

    auto sequence = engine::Tweens::Sequence();
    sequence->Append(toPulse).Append(toTarget);
    sequence->SetTarget(transform);
    if (transform->sceneObject()) sequence->SetLink(*transform->sceneObject());
    S::ApplyDelay(*sequence, data);
    S::ApplyUpdateType(*sequence, data);
    S::ApplyLoops(*sequence, data);
    return sequence;
}

}  // namespace lexiburst
