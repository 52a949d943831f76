#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/tweens/tween.h"
#include "foundation/math/ease_utils.h"

namespace lexiburst {

// The one tween a command has running. Starting another kills it first, and
// a killed tween never reports completion, so only the latest run of the
// command can finish its step.
class SequencerCommandTween {
public:
    // Keeps the tween and reports its completion (once per completion).
    void Start(engine::TweenPtr tween, std::function<void()> onComplete) {
        Kill();
        _tween = std::move(tween);
        if (!_tween) return;
        _tween->OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
    }
    void Kill() {
        if (_tween) _tween->Kill();
        _tween.reset();
    }
    engine::Tween* Get() const { return _tween.get(); }

private:
    engine::TweenPtr _tween;
};

// An authored ease; unset leaves the tween on the library's own (linear).
inline void ApplyCommandEase(engine::Tween& tween, const std::optional<EaseUtils::EaseType>& ease) {
    if (ease) tween.SetEase(EaseUtils::GetEaseFunction(*ease));
}

// A command that starts nothing still lets its step go on.
inline void ReportNothingToDo(const std::function<void()>& onCommandComplete) {
    if (onCommandComplete) onCommandComplete();
}

}  // namespace lexiburst
