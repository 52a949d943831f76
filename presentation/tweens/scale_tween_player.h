#pragma once

#include "presentation/tweens/i_tween_player.h"
#include "presentation/tweens/tween_overrides.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// Scales a transform's local scale to the target scale.
class ScaleTweenPlayer : public ITweenPlayer<ScaleTweenData, ScaleTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const ScaleTweenData& data,
                          const ScaleTweenOverride& overrides) const override;
};

}  // namespace lexiburst
