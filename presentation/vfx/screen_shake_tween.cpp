#include "presentation/vfx/screen_shake_tween.h"

#include "engine/tweens/tweens.h"

namespace lexiburst {

void ScreenShakeTween::Play(float strength, int vibrato, const ScreenShakeData& data, bool unscaledTime) {
    Reset();
    engine::ShakeSettings settings;
    // The z axis is ignored: the offset moves in the screen's plane only.
    settings.strength = {strength, strength, 0.0f};
    settings.vibrato = vibrato;
    settings.randomness = data.randomness;
    settings.fadeOut = data.fadeOut;
    settings.randomnessMode = data.mode;
    _offset = {};
    _tween = engine::Tweens::Shake([this] { return _offset; }, [this](engine::Vector3 value) { _offset = value; },
                                   data.duration, settings);
    _tween->SetDelay(data.delay);
    _tween->SetUnscaledTime(unscaledTime);
    _tween->OnUpdate([this] { _publish({_offset.x, _offset.y}); });
    _tween->OnComplete([this] { Reset(); });
}

void ScreenShakeTween::Reset() {
    Kill();
    _offset = {};
    _publish({0.0f, 0.0f});
}

void ScreenShakeTween::Kill() {
    // Cleared before the kill so a kill callback re-entering Reset finds none.
    if (auto tween = std::move(_tween)) tween->Kill();
}

}  // namespace lexiburst
