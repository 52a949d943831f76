#pragma once

#include "engine/math/vector.h"
#include "engine/tweens/tween.h"
#include "foundation/utils/ease_utils.h"

namespace lexiburst {

// How an authored tween runs: set in the scene.
struct TweenData {
    float duration = 0.25f;  // seconds, or units per second when speedBased
    EaseUtils::EaseType ease = EaseUtils::EaseType::Linear;
    float delay = 0.0f;
    bool speedBased = false;
    int loops = 1;  // -1 plays forever
    engine::LoopType loopType = engine::LoopType::Restart;

    // Gives a made tween these settings.
    void ApplyTo(engine::Tween& tween) const {
        tween.SetEase(EaseUtils::GetEaseFunction(ease));
        tween.SetDelay(delay);
        tween.SetSpeedBased(speedBased);
        tween.SetLoops(loops, loopType);
    }
};

// Turns a transform to the given local Euler angles.
struct RotateTweenData : TweenData {
    engine::Vector3 endValue;
};

// Scales a transform to the given local scale.
struct ScaleTweenData : TweenData {
    engine::Vector3 endValue = engine::Vector3::one();
};

}  // namespace lexiburst
