#pragma once

#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"
#include "presentation/tweens/tween_data.h"

namespace lexiburst {

// Plays authored rotate tweens, one at a time: a new play kills the tween
// the last one started, without completing it, so two never fight over the
// same transform.
class RotateTweenPlayer {
public:
    engine::TweenPtr Play(engine::Transform& target, const RotateTweenData& data);
    // Kills the running tween without completing it.
    void Kill();
    const engine::TweenPtr& Current() const { return _tween; }

private:
    engine::TweenPtr _tween;
};

}  // namespace lexiburst
