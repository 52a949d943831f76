#pragma once

#include "presentation/tweens/i_tween_player.h"
#include "presentation/tweens/tween_overrides.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// Punches a transform's local position: out along the punch and back.
class PunchPositionTweenPlayer : public ITweenPlayer<PunchPositionTweenData, PunchPositionTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const PunchPositionTweenData& data,
                          const PunchPositionTweenOverride& overrides) const override;
};

// Punches a transform's local scale by the record's target scale.
class PunchScaleTweenPlayer : public ITweenPlayer<PunchScaleTweenData, PunchScaleTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const PunchScaleTweenData& data,
                          const PunchScaleTweenOverride& overrides) const override;
};

}  // namespace lexiburst
