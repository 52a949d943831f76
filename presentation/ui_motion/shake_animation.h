#pragma once

#include "presentation/ui_motion/ui_animation.h"

namespace lexiburst {

// Shakes the current target's position, dying down over the duration.
class ShakeAnimation : public UIAnimation {
public:
    engine::Vector3 shakeIntensity{1.0f, 1.0f, 0.0f};

    void TriggerAnimation(bool fromEnable, Callback onComplete = nullptr, Callback onInitiate = nullptr,
                          engine::Ref<engine::RectTransform> newTarget = nullptr, bool loopAnim = true) override;
};

}  // namespace lexiburst
