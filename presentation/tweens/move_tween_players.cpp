/*
 * Builds world moves, local moves and jumps from authored records. Each player resolves the
 * target's transform, picks the override's end or the authored one, creates the tween, marks it
 * relative or absolute and lets ApplyTiming finish it.
 */
#include "presentation/tweens/move_tween_players.h"

#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

namespace {

using S = TweenPlayerSupport;

// From x = 1, an end value of 2 stops at 2, or at 3 when relative.
engine::TweenPtr ConfigureMove(engine::TweenPtr tween, const MoveTweenData& data) {
    tween->SetRelative(data.isRelative);
    return S::ApplyTiming(std::move(tween), data);
}

}  // namespace

engine::TweenPtr MoveTweenPlayer::Play(engine::Object* target, const MoveTweenData& data,
                                       const MoveTweenOverride& overrides) const {
    engine::Transform* transform = S::TransformOf(target);
    // Callers must test for null before chaining callbacks, as a target without a transform gives
    // no tween.
    if (!transform) return nullptr;
    return ConfigureMove(engine::Tweens::Move(*transform, S::Pick(overrides.EndValue, data.endValue), data.duration),
                         data);
}

engine::TweenPtr LocalMoveTweenPlayer::Play(engine::Object* target, const MoveTweenData& data,
                                            const MoveTweenOverride& overrides) const {
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    // The end value is in the parent's space, so the same record lands elsewhere in the world
    // under a moved parent.
    return ConfigureMove(
        engine::Tweens::LocalMove(*transform, S::Pick(overrides.EndValue, data.endValue), data.duration), data);
}

engine::TweenPtr JumpTweenPlayer::Play(engine::Object* target, const JumpTweenData& data,
                                       const JumpTweenOverride& overrides) const {
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    engine::TweenPtr tween = engine::Tweens::Jump(*transform, S::Pick(overrides.EndValue, data.endValue),
                                                  data.jumpPower, data.numJumps, data.duration);
    // Set before ApplyTiming, as in ConfigureMove, because the pointer is moved away on the next
    // line.
    tween->SetRelative(data.isRelative);
    return S::ApplyTiming(std::move(tween), data);
}

}  // namespace lexiburst
