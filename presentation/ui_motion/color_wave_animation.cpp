/*
 * Steps a set of images through a shared list of colours. Awake pairs images with colours, a
 * trigger paints the first step, and Update paints another each time the interval passes, until
 * one full round is done or, when looping, until it is stopped. The step counter decides how far
 * the colours are shifted in the two directional modes, and stopping resets it.
 */
#include "presentation/ui_motion/color_wave_animation.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace lexiburst {

void ColorWaveAnimation::Awake() {
    if (colorWaveData.empty() || (!useExistingColors && colorOptions.empty())) return;
    int leftOut = 0;
    for (std::size_t i = 0; i < colorWaveData.size(); ++i) {
        if (!useExistingColors && i >= colorOptions.size()) {
            // Fewer options than entries: those past the options have no
            // colour to take, so they stay out of the wave.
            ++leftOut;
            continue;
        }
        targetImages.push_back(colorWaveData[i].target);
        currentColors.push_back(useExistingColors ? colorWaveData[i].currentColor : colorOptions[i]);
    }
    if (leftOut > 0)
        engine::Log::Warning("[ColorWaveAnimation] " + std::to_string(leftOut) + " of " +
                             std::to_string(colorWaveData.size()) +
                             " wave entries have no colour option and are left out");
    // Both lists grow together, so this is the number of images as well as colours, and one round
    // has that many steps.
    maxCount = static_cast<int>(currentColors.size());
}

void ColorWaveAnimation::TriggerAnimation(bool fromEnable, Callback onComplete, Callback onInitiate,
                                          engine::Ref<engine::RectTransform> newTarget, bool loopAnim) {
    if (!AcceptTrigger(fromEnable, std::move(onComplete), std::move(onInitiate), newTarget, loopAnim)) return;
    currentCount = 0;
    timer = 0.0f;
    if (targetImages.empty() || currentColors.empty()) return;
    Paint();
    playing = true;
}

void ColorWaveAnimation::Paint() {
    // When looping, the counter wraps here so that the shift below stays under the colour count.
    if (currentCount >= maxCount) currentCount = 0;
    const int count = static_cast<int>(currentColors.size());
    for (int i = 0; i < static_cast<int>(targetImages.size()); ++i) {
        int index = 0;
        switch (waveType) {
            case WaveTypes::Randomize: index = engine::Random::Range(0, count); break;
            case WaveTypes::LeftToRight:
                index = i + currentCount;
                // Both terms are below count, so one subtraction is enough: with 4 colours, image
                // 3 at step 2 gets 5 - 4 = 1.
                if (index >= count) index -= count;
                break;
            case WaveTypes::RightToLeft:
                index = i - currentCount;
                if (index < 0) index += count;
                break;
        }
        // An image that no longer exists is skipped but keeps its slot, so the others' colours do
        // not shift.
        if (engine::Image* image = targetImages[static_cast<std::size_t>(i)].Get())
            image->color = currentColors[static_cast<std::size_t>(index)];
    }
    timer = 0.0f;
    ++currentCount;
}

void ColorWaveAnimation::Update() {
    UIAnimation::Update();
    if (!playing) return;
    timer += engine::Time::unscaledDeltaTime;
    if (timer < timeBetweenChanges) return;
    // The last step stays for a full interval before the stop: 3 colours at 0.1 s paint at about
    // 0, 0.1 and 0.2 s and end at about 0.3 s.
    if (!loop && currentCount >= maxCount) {
        StopAnimation();
        return;
    }
    Paint();
}

void ColorWaveAnimation::StopAnimation() {
    UIAnimation::StopAnimation();
    playing = false;
    timer = 0.0f;
    currentCount = 0;
}

}  // namespace lexiburst
