#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "presentation/ui_motion/ui_animation.h"

namespace lexiburst {

enum class WaveTypes : std::int32_t { Randomize = 0, LeftToRight = 1, RightToLeft = 2 };

struct ColorWaveData {
    engine::Ref<engine::Image> target;
    engine::Color currentColor = engine::Color::white();
};

// Passes a row of colours along a row of images, one step every
// timeBetweenChanges seconds (unscaled); without looping it stops once
// every colour has stood at each place.
class ColorWaveAnimation : public UIAnimation {
public:
    std::vector<ColorWaveData> colorWaveData;
    WaveTypes waveType = WaveTypes::LeftToRight;
    float timeBetweenChanges = 2.0f;
    // True: the entries' own colours travel; false: colorOptions, one per
    // entry in order.
    bool useExistingColors = true;
    std::vector<engine::Color> colorOptions;

    std::vector<engine::Ref<engine::Image>> targetImages;
    std::vector<engine::Color> currentColors;
    float timer = 0.0f;
    bool playing = false;
    bool updating = false;
    int currentCount = 0;
    int maxCount = 0;

    void TriggerAnimation(bool fromEnable, Callback onComplete = nullptr, Callback onInitiate = nullptr,
                          engine::Ref<engine::RectTransform> newTarget = nullptr, bool loopAnim = true) override;
    void StopAnimation() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Paint();
};

}  // namespace lexiburst
