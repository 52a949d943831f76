/*
 * Builds vibration patterns for Android in three variants, one with amplitudes and two with
 * timings alone. Buzz, Ramp and Pause append to or rewrite the builder's ShapeContainer, and
 * TriggerRaw or Register hands it to Helper and then resets, so one builder can make shape after
 * shape. LastScale carries the closing strength of one segment into the two-argument Ramp. The
 * timing-only variants keep an off time at the end of the list, which lets a pause lengthen that
 * entry instead of breaking the alternation.
 */
#include "sdk/engagement/haptics/shape_builders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace bfn {

namespace {

float Clamp01(float scale) { return std::clamp(scale, 0.0f, 1.0f); }

// Adds a pause to the last off time (at least the minimum), or starts the
// timings with it.
void AddPause(AndroidShapeContainer& shape, int duration, int minimum) {
    // With a minimum of 100, a pause of 50 turns {0} into {100}, and a pause of 200 after {0, 30,
    // 5} gives {0, 30, 205}.
    const int pause = std::max(duration, minimum);
    if (shape.Timings.empty()) {
        shape.Timings.push_back(pause);
    } else {
        shape.Timings.back() += pause;
    }
}

}  // namespace

// Any shape under construction is discarded. Buzz is the variant's own, so its limits on duration
// and strength apply here too.
void BaseShapeBuilder::TriggerRaw(int duration, float scale) {
    Reset();
    Buzz(duration, scale);
    Helper->TriggerRaw(ShapeContainer);
    Reset();
}

std::shared_ptr<IHapticShape> BaseShapeBuilder::Register() {
    // The shape must be handed over before Reset, which prepares the container for the next one.
    const int id = Helper->RegisterShape(ShapeContainer);
    Reset();
    return std::make_shared<NativeCachedShape>(id);
}

// --- amplitudes ---

ShapeBuilderAmplitude::ShapeBuilderAmplitude(std::shared_ptr<IAndroidNativeWrapper> helper)
    : BaseShapeBuilder(std::move(helper)) {}

// The lower bound of 1 keeps a buzz at scale 0 distinct from a pause, which uses amplitude 0. A
// scale of 0.5 gives 127.5, rounded up to 128.
int ShapeBuilderAmplitude::Amplitude(float scale) {
    const float scaled = static_cast<float>(MaxAmplitude) * Clamp01(scale);
    return std::max(MinAmplitude, static_cast<int>(std::ceil(scaled)));
}

BaseShapeBuilder& ShapeBuilderAmplitude::Reset() {
    ShapeContainer.Reset();
    LastScale = 0.0f;
    return *this;
}

// Appends one amplitude and one timing together, since the two lists must stay equally long.
// Durations under 100 are raised to 100.
IShapeBuilder& ShapeBuilderAmplitude::Buzz(int duration, float scale) {
    ShapeContainer.Amplitudes.push_back(Amplitude(scale));
    ShapeContainer.Timings.push_back(std::max(duration, MinDuration));
    LastScale = scale;
    return *this;
}

// A pause is an entry of its own with amplitude 0, and its duration is taken as given, without a
// minimum. The next two-argument Ramp starts from 0.
IShapeBuilder& ShapeBuilderAmplitude::Pause(int duration) {
    ShapeContainer.Amplitudes.push_back(0);
    ShapeContainer.Timings.push_back(duration);
    LastScale = 0.0f;
    return *this;
}

// Lengthens the last entry instead of adding one when the amplitude barely changes. The comparison
// is with the stored amplitude, not the last one offered, so small changes add up until they reach
// the threshold: after 100, the values 102 and 103 are absorbed and 104 starts a new entry. With
// onlyEqual set, just an identical amplitude is absorbed, so the exact value is kept.
void ShapeBuilderAmplitude::AddStep(int duration, int amplitude, bool onlyEqual) {
    auto& shape = ShapeContainer;
    if (!shape.Amplitudes.empty()) {
        const int difference = std::abs(shape.Amplitudes.back() - amplitude);
        if (onlyEqual ? difference == 0 : difference < AmplitudeThreshold) {
            shape.Timings.back() += duration;
            return;
        }
    }
    shape.Amplitudes.push_back(amplitude);
    shape.Timings.push_back(duration);
}

IShapeBuilder& ShapeBuilderAmplitude::Ramp(int duration, float startScale, float targetScale) {
    const float start = Clamp01(startScale);
    const float target = Clamp01(targetScale);
    // At least 100 means at least 5 steps, so the division by steps - 1 below cannot be by zero.
    duration = std::max(duration, MinDuration);
    const int steps = duration / StepDuration;
    for (int i = 1; i < steps; ++i) {
        const float t = Clamp01(static_cast<float>(i) / static_cast<float>(steps - 1));
        AddStep(StepDuration, Amplitude(start + (target - start) * t), false);
    }
    // The last step also takes the remainder, so the total equals the duration. For 110 from 0 to
    // 1, four steps of 20 get the amplitudes 64, 128, 192 and 255, and the final 10 + 20 = 30 at
    // 255 joins the last one, making it 50.
    AddStep(duration % StepDuration + StepDuration, Amplitude(target), true);
    LastScale = target;
    return *this;
}

// --- off-on intervals ---

namespace {

// The on time grows with strength from 5 to 30, cut to a whole number: scale 0.5 gives 17.5, so
// 17.
int OnTime(float scale) {
    return static_cast<int>(static_cast<float>(ShapeBuilderOffOnIntervals::FrameOnTimeMin) +
                            static_cast<float>(ShapeBuilderOffOnIntervals::FrameOnTimeMax -
                                               ShapeBuilderOffOnIntervals::FrameOnTimeMin) *
                                Clamp01(scale));
}
// Min and Max refer to the strength, not the length: the off time shrinks from 10 at scale 0 to 5
// at scale 1.
int OffTime(float scale) {
    return static_cast<int>(static_cast<float>(ShapeBuilderOffOnIntervals::FrameOffTimeMin) -
                            static_cast<float>(ShapeBuilderOffOnIntervals::FrameOffTimeMin -
                                               ShapeBuilderOffOnIntervals::FrameOffTimeMax) *
                                Clamp01(scale));
}
// Never zero, as both parts are at least 5, so it can serve as a divisor.
int Period(float scale) { return OnTime(scale) + OffTime(scale); }

}  // namespace

ShapeBuilderOffOnIntervals::ShapeBuilderOffOnIntervals(std::shared_ptr<IAndroidNativeWrapper> helper)
    : BaseShapeBuilder(std::move(helper)) {
    // Without the leading off time, the first buzz would put its on time in an off position.
    Reset();
}

BaseShapeBuilder& ShapeBuilderOffOnIntervals::Reset() {
    ShapeContainer.Reset();
    ShapeContainer.Timings.push_back(0);
    LastScale = 0.0f;
    return *this;
}

// Plays whole on-off cycles, so the length is approximate: 100 at scale 1 gives two cycles of 35,
// which is 70. A duration shorter than a cycle, even zero or negative, still gives one.
int ShapeBuilderOffOnIntervals::AddBuzz(int duration, float scale) {
    const int on = OnTime(scale);
    const int off = OffTime(scale);
    const int cycles = std::max(1, duration / (on + off));
    for (int i = 0; i < cycles; ++i) {
        ShapeContainer.Timings.push_back(on);
        ShapeContainer.Timings.push_back(off);
    }
    LastScale = scale;
    return on + off;
}

IShapeBuilder& ShapeBuilderOffOnIntervals::Buzz(int duration, float scale) {
    AddBuzz(duration, scale);
    return *this;
}

IShapeBuilder& ShapeBuilderOffOnIntervals::Pause(int duration) {
    AddPause(ShapeContainer, duration, MinPauseDuration);
    LastScale = 0.0f;
    return *this;
}

IShapeBuilder& ShapeBuilderOffOnIntervals::Ramp(int duration, float startScale, float targetScale) {
    if (duration < MinRampDuration) return Buzz(duration, targetScale);
    // Squared progress averages one third over the ramp, so the mean scale lies two thirds towards
    // the start; hence the start's period counts twice. From 0 to 1 this is (35 + 2 x 15) / 3,
    // rounded up to 22, and a ramp of 220 gets 10 steps.
    const int step = static_cast<int>(
        std::ceil(static_cast<float>(Period(targetScale) + 2 * Period(startScale)) / 3.0f));
    const int count = duration / step;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        // A single step is the whole ramp: it plays at the target.
        const float progress = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        const float scale = startScale + (targetScale - startScale) * std::min(1.0f, progress * progress);
        sum += AddBuzz(step, scale);
    }
    // Cycles rarely fill their steps exactly, so the rest plays at the target. In the ramp of 220
    // from 0 to 1 the steps add up to 212, and the remaining 8 still become one full cycle of 35.
    return Buzz(duration - sum, targetScale);
}

// --- short buzz ---

ShapeBuilderShortBuzz::ShapeBuilderShortBuzz(std::shared_ptr<IAndroidNativeWrapper> helper)
    : BaseShapeBuilder(std::move(helper)) {
    Reset();
}

BaseShapeBuilder& ShapeBuilderShortBuzz::Reset() {
    ShapeContainer.Reset();
    ShapeContainer.Timings.push_back(0);
    LastScale = 0.0f;
    return *this;
}

// Replaces whatever was built before, so a shape holds at most one buzz however often this is
// called. The scale does not alter the timings; it is just remembered in LastScale.
IShapeBuilder& ShapeBuilderShortBuzz::Buzz(int /*duration*/, float scale) {
    ShapeContainer.Reset();
    ShapeContainer.Timings = {VibrationDuration, PauseDuration};
    LastScale = scale;
    return *this;
}

IShapeBuilder& ShapeBuilderShortBuzz::Ramp(int /*duration*/, float /*startScale*/, float targetScale) {
    return Buzz(VibrationDuration, targetScale);
}

// After a buzz this lengthens the closing 100: a pause of 50 is raised to 100 and leaves {200,
// 200}.
IShapeBuilder& ShapeBuilderShortBuzz::Pause(int duration) {
    AddPause(ShapeContainer, duration, ShapeBuilderOffOnIntervals::MinPauseDuration);
    LastScale = 0.0f;
    return *this;
}

}  // namespace bfn
