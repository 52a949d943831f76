/*
 * Builds alpha fades for UI images and sprite renderers. Each player checks its target, picks the
 * override's alpha or the authored one, creates the tween and passes it to Configure, so both
 * kinds share the same settings. An unsuitable target returns null before any tween exists.
 */
#include "presentation/tweens/fade_tween_players.h"

#include <typeinfo>

#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/renderer.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

namespace {

// Dereferences the tween at once, so it must not be null.
engine::TweenPtr Configure(engine::TweenPtr tween, const FadeTweenData& data) {
    using S = TweenPlayerSupport;
    // Decides how the duration given to Fade is read: with a value of 2, a fade from 0 to 1 takes
    // 2 seconds, or half a second when speed-based.
    S::ApplySpeedBased(*tween, data);
    tween->SetRelative(data.isRelative);
    S::ApplyEase(*tween, data);
    S::ApplyDelay(*tween, data);
    S::ApplyUpdateType(*tween, data);
    if (data.isFrom) tween->From(data.setFromImmediately, data.fromIsRelative);
    S::ApplyLoops(*tween, data);
    return tween;
}

}  // namespace

engine::TweenPtr FadeImageTweenPlayer::Play(engine::Object* target, const FadeTweenData& data,
                                            const FadeTweenOverride& overrides) const {
    auto* image = target && target->IsAlive() ? dynamic_cast<engine::Image*>(target) : nullptr;
    if (!image) return nullptr;
    const float alpha = TweenPlayerSupport::Pick(overrides.TargetAlpha, data.targetAlpha);
    return Configure(engine::Tweens::Fade(*image, alpha, data.duration), data);
}

engine::TweenPtr FadeSpriteTweenPlayer::Play(engine::Object* target, const FadeTweenData& data,
                                             const FadeTweenOverride& overrides) const {
    // The null test must come first, because typeid on a dereferenced null pointer throws. The
    // exact type match rejects derived renderers and makes the static_cast below valid.
    if (!target || !target->IsAlive() || typeid(*target) != typeid(engine::SpriteRenderer)) return nullptr;
    auto* sprite = static_cast<engine::SpriteRenderer*>(target);
    const float alpha = TweenPlayerSupport::Pick(overrides.TargetAlpha, data.targetAlpha);
    return Configure(engine::Tweens::Fade(*sprite, alpha, data.duration), data);
}

}  // namespace lexiburst
