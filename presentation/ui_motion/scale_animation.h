#pragma once

#include <cstdint>

#include "presentation/ui_motion/ui_animation.h"

namespace lexiburst {

enum class ScaleAnimationType : std::int32_t { PunchScale = 0, ScaleAll = 1, ScaleX = 2, ScaleY = 3, ScaleZ = 4 };

// Punches or scales the current target; in list mode each target plays once
// and the next follows.
class ScaleAnimation : public UIAnimation {
public:
    ScaleAnimationType type = ScaleAnimationType::PunchScale;
    engine::Vector3 endValueScaleAll = engine::Vector3::one();
    float endValueScaleSingle = 1.0f;
    float minScale = 0.0f;
    float maxScale = 0.0f;
    bool resetToVector3One = false;

    void TriggerAnimation(bool fromEnable, Callback onComplete = nullptr, Callback onInitiate = nullptr,
                          engine::Ref<engine::RectTransform> newTarget = nullptr, bool loopAnim = true) override;

protected:
    void OnDisable() override;
};

}  // namespace lexiburst
