#pragma once

#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"
#include "presentation/tweens/tween_data.h"

namespace lexiburst {

// Plays authored scale tweens, one at a time, like RotateTweenPlayer.
class ScaleTweenPlayer {
public:
    engine::TweenPtr Play(engine::Transform& target, const ScaleTweenData& data);
    void Kill();
    const engine::TweenPtr& Current() const { return _tween; }

private:
    engine::TweenPtr _tween;
};

}  // namespace lexiburst
