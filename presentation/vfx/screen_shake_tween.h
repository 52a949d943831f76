#pragma once

#include <functional>
#include <memory>

#include "engine/math/vector.h"
#include "engine/tweens/vibration_tween.h"
#include "presentation/vfx/screen_shake_data.h"

namespace lexiburst {

// The one shake a broadcaster runs: an offset from zero shaken by the tween
// library and handed to `publish` each step, and (0, 0) again when it is
// reset or done. Starting a new shake resets the running one first, so shakes
// never stack.
class ScreenShakeTween {
public:
    explicit ScreenShakeTween(std::function<void(engine::Vector2)> publish) : _publish(std::move(publish)) {}
    ~ScreenShakeTween() { Kill(); }
    // A copy (as of a copied scene object) publishes the same way but plays
    // nothing until asked: the running shake stays with the original.
    ScreenShakeTween(const ScreenShakeTween& other) : _publish(other._publish) {}
    ScreenShakeTween& operator=(const ScreenShakeTween& other) {
        if (this != &other) {
            Kill();
            _publish = other._publish;
        }
        return *this;
    }

    void Play(float strength, int vibrato, const ScreenShakeData& data, bool unscaledTime);
    // Kills the running shake and publishes (0, 0).
    void Reset();
    bool IsPlaying() const { return _tween && _tween->IsActive(); }

private:
    void Kill();

    std::function<void(engine::Vector2)> _publish;
    std::shared_ptr<engine::VibrationTween> _tween;
    engine::Vector3 _offset;
};

}  // namespace lexiburst
