#pragma once

#include <cstdint>

#include "presentation/ui_motion/ui_animation.h"

namespace lexiburst {

enum class RotateAnimationType : std::int32_t { PunchRotation = 0, RotateX = 1, RotateY = 2, RotateZ = 3, FullSpin = 4 };

// Punches or turns its target; FullSpin spins it about z for as long as it
// stays active.
class RotateAnimation : public UIAnimation {
public:
    RotateAnimationType type = RotateAnimationType::PunchRotation;
    float endValue = 0.0f;
    float strength = 0.0f;
    float endlessSpinSpeed = -35.0f;  // degrees a second, unscaled
    bool canSpinEndlessly = false;

    void TriggerAnimation(bool fromEnable, Callback onComplete = nullptr, Callback onInitiate = nullptr,
                          engine::Ref<engine::RectTransform> newTarget = nullptr, bool loopAnim = true) override;

protected:
    void Update() override;
};

}  // namespace lexiburst
