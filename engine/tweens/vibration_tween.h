#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/tweens/tween.h"

namespace engine {

enum class ShakeRandomnessMode {
    Full,      // each shake in a fully random direction within the randomness
    Harmonic,  // each shake roughly opposite the last: a more even shake
};

struct PunchSettings {
    Vector3 punch;         // direction and size of the first push
    int vibrato = 10;      // pushes per second
    float elasticity = 1;  // 0: never past the start on the way back; 1: as far back as forth
    bool snapping = false;
};

struct ShakeSettings {
    Vector3 strength{1.0f, 1.0f, 1.0f};  // the largest offset along each axis
    int vibrato = 10;                    // shakes per second
    float randomness = 90;               // degrees a shake may turn from the last (0 to 180)
    bool snapping = false;
    bool fadeOut = true;  // the shakes die down over the duration
    ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full;
};

// Offsets a value away from where it stands at the start through a row of
// points and back to it: a punch bounces to and fro along one direction,
// dying down; a shake jumps in random directions (drawn from the engine's
// shared generator when the tween starts). Both end exactly where they
// began.
class VibrationTween : public Tween {
public:
    static std::shared_ptr<VibrationTween> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                                 float duration, const PunchSettings& settings);
    static std::shared_ptr<VibrationTween> Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                                 float duration, const ShakeSettings& settings);

    // The offsets passed through, ending with zero; known once started.
    const std::vector<Vector3>& offsets() const { return _offsets; }

protected:
    void Startup() override;
    void Apply(float eased) override;

private:
    VibrationTween() = default;
    void MakePunch();
    void MakeShake();

    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    bool _isShake = false;
    PunchSettings _punch;
    ShakeSettings _shake;
    Vector3 _base;
    std::vector<Vector3> _offsets;
};

}  // namespace engine
