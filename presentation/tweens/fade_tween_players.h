#pragma once

#include "presentation/tweens/i_tween_player.h"
#include "presentation/tweens/tween_overrides.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// Fades a UI image (or a kind derived from it) to the target alpha.
class FadeImageTweenPlayer : public ITweenPlayer<FadeTweenData, FadeTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const FadeTweenData& data,
                          const FadeTweenOverride& overrides) const override;
};

// Fades exactly a sprite renderer to the target alpha.
class FadeSpriteTweenPlayer : public ITweenPlayer<FadeTweenData, FadeTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const FadeTweenData& data,
                          const FadeTweenOverride& overrides) const override;
};

}  // namespace lexiburst
