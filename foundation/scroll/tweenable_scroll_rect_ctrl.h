#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

namespace engine {
class ScrollRect;
}

namespace lexiburst {

// Animates a scroll view's normalised position. The ease and duration can be
// changed for one animation and put back afterwards: cache them, change
// them, and set ResetToCachedOnTweenComplete.
class TweenableScrollRectCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    float tweenDuration = 0.25f;
    engine::EaseFunction ease;  // out-quint unless changed
    engine::EaseFunction cachedEase;
    float cachedTweenDuration = 0.25f;
    bool ResetToCachedOnTweenComplete = false;

    TweenableScrollRectCtrl();

    void TweenHorizontal(float target, std::function<void()> onComplete);
    void TweenVertical(float target, std::function<void()> onComplete);
    void SetEase(engine::EaseFunction value) { ease = std::move(value); }
    void SetTweenDuration(float seconds) { tweenDuration = seconds; }
    void CacheCurrentEase() { cachedEase = ease; }
    void CacheCurrentDuration() { cachedTweenDuration = tweenDuration; }
    void RestoreCachedEaseValue() { ease = cachedEase; }
    void RestoreCachedDurationValue() { tweenDuration = cachedTweenDuration; }

private:
    void Tween(bool horizontal, float target, std::function<void()> onComplete);

    float _currentPos = 0.0f;
};

}  // namespace lexiburst
