#include "presentation/tweens/rotate_tween_player.h"

#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

engine::TweenPtr RotateTweenPlayer::Play(engine::Object* target, const RotateTweenData& data,
                                         const RotateTweenOverride& overrides) const {
    using S = TweenPlayerSupport;
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    engine::TweenPtr tween =
        engine::Tweens::Rotate(*transform, S::Pick(overrides.EndValue, data.endValue), data.duration, data.mode);
    S::ApplySpeedBased(*tween, data);
    S::ApplyEase(*tween, data);
    S::ApplyDelay(*tween, data);
    S::ApplyUpdateType(*tween, data);
    S::ApplyLoops(*tween, data);
    return tween;
}

}  // namespace lexiburst
