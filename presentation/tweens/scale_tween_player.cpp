/*
 * Builds a scale tween whose target and duration may each be overridden, then applies the shared
 * timing; a target without a transform gives null.
 */
#include "presentation/tweens/scale_tween_player.h"

#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

engine::TweenPtr ScaleTweenPlayer::Play(engine::Object* target, const ScaleTweenData& data,
                                        const ScaleTweenOverride& overrides) const {
    using S = TweenPlayerSupport;
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    engine::TweenPtr tween = engine::Tweens::Scale(*transform, S::Pick(overrides.TargetScale, data.targetScale),
                                                   S::Pick(overrides.Duration, data.duration));
    // The flag comes from the record whichever scale was picked, so an overridden scale is
    // relative too when it is set.
    tween->SetRelative(data.isRelative);
    return S::ApplyTiming(std::move(tween), data);
}

}  // namespace lexiburst
