#include "presentation/tweens/move_tween_players.h"

#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

namespace {

using S = TweenPlayerSupport;

engine::TweenPtr ConfigureMove(engine::TweenPtr tween, const MoveTweenData& data) {
    S::ApplySpeedBased(*tween, data);
    tween->SetRelative(data.isRelative);
    S::ApplyEase(*tween, data);
    S::ApplyDelay(*tween, data);
    S::ApplyUpdateType(*tween, data);
    S::ApplyLoops(*tween, data);
    return tween;
}

}  // namespace

engine::TweenPtr MoveTweenPlayer::Play(engine::Object* target, const MoveTweenData& data,
                                       const MoveTweenOverride& overrides) const {
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    return ConfigureMove(engine::Tweens::Move(*transform, S::Pick(overrides.EndValue, data.endValue), data.duration),
                         data);
}

engine::TweenPtr LocalMoveTweenPlayer::Play(engine::Object* target, const MoveTweenData& data,
                                            const MoveTweenOverride& overrides) const {
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    return ConfigureMove(
        engine::Tweens::LocalMove(*transform, S::Pick(overrides.EndValue, data.endValue), data.duration), data);
}

engine::TweenPtr JumpTweenPlayer::Play(engine::Object* target, const JumpTweenData& data,
                                       const JumpTweenOverride& overrides) const {
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    engine::TweenPtr tween = engine::Tweens::Jump(*transform, S::Pick(overrides.EndValue, data.endValue),
                                                  data.jumpPower, data.numJumps, data.duration);
    S::ApplySpeedBased(*tween, data);
    S::ApplyEase(*tween, data);
    S::ApplyDelay(*tween, data);
    tween->SetRelative(data.isRelative);
    S::ApplyUpdateType(*tween, data);
    S::ApplyLoops(*tween, data);
    return tween;
}

}  // namespace lexiburst
