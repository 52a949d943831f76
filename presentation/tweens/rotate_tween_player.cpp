/*
 * Builds a rotation tween from a record and an optional end value, then runs it through the shared
 * timing step; a target without a transform gives null.
 */
#include "presentation/tweens/rotate_tween_player.h"

#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

engine::TweenPtr RotateTweenPlayer::Play(engine::Object* target, const RotateTweenData& data,
                                         const RotateTweenOverride& overrides) const {
    using S = TweenPlayerSupport;
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    // Mode and duration come from the record, whatever the override holds.
    engine::TweenPtr tween =
        engine::Tweens::Rotate(*transform, S::Pick(overrides.EndValue, data.endValue), data.duration, data.mode);
    return S::ApplyTiming(std::move(tween), data);
}

}  // namespace lexiburst
