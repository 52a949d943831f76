#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/math/animation_curve.h"
#include "sdk/engagement/pavilion/core/easing.h"

namespace bfn::pavilion {

// How a cross-fade to a state runs. Durations are seconds.
struct TransitionSettingsCrossFade {
    enum class Mode : std::int32_t { Ease = 0, Curve = 1 };

    Mode mode = Mode::Ease;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EaseType easeType = EaseType::Linear;
    float duration = 0.25f;  // how long the fade to this state takes
    bool restartAnimation = false;  // the state's clip starts over when the fade begins
};

struct TransitionSettingsOneShot {
    float exitTime = 1.0f;  // 0 to 1: the point of the clip at which the step is done
};

struct TransitionSettingsWait {
    float duration = 0.0f;
};

struct TransitionSettingsEvent {
    engine::Event<> event;  // raised when the step is reached
};

// Settings many steps share, so that one tuning changes them all.
struct TransitionSettingsAssetCrossFade {
    TransitionSettingsCrossFade settings;
};

struct TransitionSettingsAssetOneShot {
    TransitionSettingsOneShot settings;
};

struct TransitionSettingsAssetWait {
    TransitionSettingsWait settings;
};

}  // namespace bfn::pavilion
