/*
 * Turns punch records into position and scale tweens. Each player resolves the target's transform,
 * fills a settings struct from the record and the override, and hands the new tween to one shared
 * helper for timing; without a transform it returns null.
 */
#include "presentation/tweens/punch_tween_players.h"

#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

namespace {

using S = TweenPlayerSupport;

// The tween must not be null, since ApplyTiming dereferences it; the same tween comes back, so
// callers can return the result directly.
engine::TweenPtr ConfigurePunch(engine::TweenPtr tween, const BaseTweenData& data) {
    return S::ApplyTiming(std::move(tween), data);
}

}  // namespace

engine::TweenPtr PunchPositionTweenPlayer::Play(engine::Object* target, const PunchPositionTweenData& data,
                                                const PunchPositionTweenOverride& overrides) const {
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    engine::PunchSettings punch;
    punch.punch = S::Pick(overrides.Punch, data.punch);
    punch.vibrato = data.vibrato;
    punch.elasticity = data.elasticity;
    return ConfigurePunch(engine::Tweens::PunchPosition(*transform, data.duration, punch), data);
}

engine::TweenPtr PunchScaleTweenPlayer::Play(engine::Object* target, const PunchScaleTweenData& data,
                                             const PunchScaleTweenOverride& overrides) const {
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    engine::PunchSettings punch;
    // The default record punches by 1 on each axis; it does not end at scale 1.
    punch.punch = S::Pick(overrides.TargetScale, data.targetScale);
    punch.vibrato = data.vibrato;
    punch.elasticity = data.elasticity;
    return ConfigurePunch(engine::Tweens::PunchScale(*transform, data.duration, punch), data);
}

}  // namespace lexiburst
