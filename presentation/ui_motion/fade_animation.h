#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/tweens/tween_sequence.h"
#include "engine/ui/image.h"
#include "presentation/ui_motion/ui_animation.h"

namespace lexiburst {

enum class FadeAnimationType : std::int32_t { FadeAlpha = 0, Color = 1 };

// Fades an image's alpha out and back, or tints it to a colour (and back
// when looping), as one sequence.
class FadeAnimation : public UIAnimation {
public:
    FadeAnimationType type = FadeAnimationType::FadeAlpha;
    engine::Ref<engine::Image> imageTarget;  // nothing fades without it
    float startingValue = 1.0f;
    float endValue = 0.0f;
    engine::Color startingColor = engine::Color::white();
    engine::Color endColor = engine::Color::white();
    std::shared_ptr<engine::TweenSequence> fadeSequence;

    void TriggerAnimation(bool fromEnable, Callback onComplete = nullptr, Callback onInitiate = nullptr,
                          engine::Ref<engine::RectTransform> newTarget = nullptr, bool loopAnim = true) override;

protected:
    void OnDisable() override;

private:
    void KillSequence();
};

}  // namespace lexiburst
