#pragma once

#include "presentation/tweens/i_tween_player.h"
#include "presentation/tweens/tween_overrides.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// Turns a transform's world rotation to the end Euler angles, the way the
// record's mode says.
class RotateTweenPlayer : public ITweenPlayer<RotateTweenData, RotateTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const RotateTweenData& data,
                          const RotateTweenOverride& overrides) const override;
};

}  // namespace lexiburst
