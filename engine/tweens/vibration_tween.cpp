#include "engine/tweens/vibration_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "engine/tweens/tween_values.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// At least two legs, so that even a zero vibrato goes out and comes back.
int Legs(int vibrato, float duration) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 0)) * duration)));
}

}  // namespace

std::shared_ptr<VibrationTween> VibrationTween::Punch(std::function<Vector3()> getter,
                                                      std::function<void(Vector3)> setter, float duration,
                                                      const PunchSettings& settings) {
    std::shared_ptr<VibrationTween> tween(new VibrationTween());
    tween->_duration = duration > 0.0f ? duration : 0.0f;
    tween->_getter = std::move(getter);
    tween->_setter = std::move(setter);
    tween->_punch = settings;
    return tween;
}

std::shared_ptr<VibrationTween> VibrationTween::Shake(std::function<Vector3()> getter,
                                                      std::function<void(Vector3)> setter, float duration,
                                                      const ShakeSettings& settings) {
    std::shared_ptr<VibrationTween> tween(new VibrationTween());
    tween->_duration = duration > 0.0f ? duration : 0.0f;
    tween->_getter = std::move(getter);
    tween->_setter = std::move(setter);
    tween->_shake = settings;
    tween->_isShake = true;
    return tween;
}

void VibrationTween::Startup() {
    _base = _getter ? _getter() : Vector3{};
    _offsets.clear();
    if (_isShake) {
        MakeShake();
    } else {
        MakePunch();
    }
    _offsets.push_back(Vector3::zero());
}

void VibrationTween::MakePunch() {
    // The push, then swings back past the start scaled by the elasticity,
    // each smaller than the last.
    const int legs = Legs(_punch.vibrato, _duration);
    const float elasticity = std::clamp(_punch.elasticity, 0.0f, 1.0f);
    for (int i = 0; i < legs - 1; ++i) {
        const float strength = static_cast<float>(legs - 1 - i) / static_cast<float>(legs - 1);
        _offsets.push_back(i % 2 == 0 ? _punch.punch * strength : _punch.punch * (-strength * elasticity));
    }
}

void VibrationTween::MakeShake() {
    const int legs = Legs(_shake.vibrato, _duration);
    const float randomness = std::clamp(_shake.randomness, 0.0f, 180.0f);
    RandomGenerator& random = Random::Shared();
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < legs - 1; ++i) {
        if (i > 0) {
            const float turn = random.Range(-randomness, randomness);
            // Harmonic shakes swing to the other side each time.
            angle += _shake.randomnessMode == ShakeRandomnessMode::Harmonic ? 180.0f + turn * 0.5f : turn;
        }
        const float fade = _shake.fadeOut ? static_cast<float>(legs - 1 - i) / static_cast<float>(legs - 1) : 1.0f;
        const float tilt = random.Range(-randomness, randomness) * 0.5f * kDegToRad;
        const float a = angle * kDegToRad;
        const Vector3 direction{std::cos(a) * std::cos(tilt), std::sin(a) * std::cos(tilt), std::sin(tilt)};
        _offsets.push_back(Vector3::Scale(direction, _shake.strength) * fade);
    }
}

void VibrationTween::Apply(float eased) {
    if (!_setter) return;
    const float t = std::clamp(eased, 0.0f, 1.0f);
    const int legs = static_cast<int>(_offsets.size());
    Vector3 offset;
    if (t >= 1.0f || legs == 0) {
        offset = Vector3::zero();
    } else {
        // Leg k runs from offset k - 1 (zero before the first) to offset k.
        const float along = t * static_cast<float>(legs);
        const int leg = std::min(static_cast<int>(along), legs - 1);
        const Vector3 from = leg == 0 ? Vector3::zero() : _offsets[static_cast<std::size_t>(leg - 1)];
        offset = Vector3::Lerp(from, _offsets[static_cast<std::size_t>(leg)], along - static_cast<float>(leg));
    }
    Vector3 value = _base + offset;
    const bool snapping = _isShake ? _shake.snapping : _punch.snapping;
    if (snapping) value = tween_values::Snap(value);
    _setter(value);
}

}  // namespace engine
