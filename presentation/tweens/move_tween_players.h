#pragma once

#include "presentation/tweens/i_tween_player.h"
#include "presentation/tweens/tween_overrides.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// Moves a transform's world position to the end value.
class MoveTweenPlayer : public ITweenPlayer<MoveTweenData, MoveTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const MoveTweenData& data,
                          const MoveTweenOverride& overrides) const override;
};

// Moves a transform's local position to the end value.
class LocalMoveTweenPlayer : public ITweenPlayer<MoveTweenData, MoveTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const MoveTweenData& data,
                          const MoveTweenOverride& overrides) const override;
};

// Jumps a transform's world position to the end value in hops.
class JumpTweenPlayer : public ITweenPlayer<JumpTweenData, JumpTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const JumpTweenData& data,
                          const JumpTweenOverride& overrides) const override;
};

}  // namespace lexiburst
