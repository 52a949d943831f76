#pragma once

#include "presentation/tweens/i_tween_player.h"
#include "presentation/tweens/tween_overrides.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// Swells a transform to the pulse scale, then settles it on the target
// scale: one sequence of two scales sharing the duration by the record's
// proportion. Speed-based is not used.
class PulseScaleToTargetTweenPlayer
    : public ITweenPlayer<PulseScaleToTargetTweenData, PulseScaleToTargetTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const PulseScaleToTargetTweenData& data,
                          const PulseScaleToTargetTweenOverride& overrides) const override;
};

}  // namespace lexiburst
