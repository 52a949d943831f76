#pragma once

#include <memory>

#include "sdk/engagement/haptics/android_native_wrapper.h"
#include "sdk/engagement/haptics/haptic_feedback.h"

namespace bfn {

// The shared part of the Android builders: registering and raw playing. Each
// variant turns buzzes, ramps and pauses into timings (and amplitudes).
class BaseShapeBuilder : public IShapeBuilder {
public:
    explicit BaseShapeBuilder(std::shared_ptr<IAndroidNativeWrapper> helper) : Helper(std::move(helper)) {}

    // Reset, one buzz handed to the plug-in's "triggerRaw", reset again.
    void TriggerRaw(int duration, float scale);
    // Hands the shape to "registerShape", resets, and returns its id.
    std::shared_ptr<IHapticShape> Register() override;
    virtual BaseShapeBuilder& Reset() = 0;

    IShapeBuilder& Ramp(int duration, float targetScale) override { return Ramp(duration, LastScale, targetScale); }
    using IShapeBuilder::Ramp;

    AndroidShapeContainer ShapeContainer;
    std::shared_ptr<IAndroidNativeWrapper> Helper;
    // The scale at which the last segment ended; 0 after a reset or a pause.
    float LastScale = 0.0f;
};

// Real amplitudes: one amplitude per timing.
class ShapeBuilderAmplitude final : public BaseShapeBuilder {
public:
    static constexpr int MinAmplitude = 1;
    static constexpr int MaxAmplitude = 255;
    static constexpr int MinDuration = 100;
    static constexpr int StepDuration = 20;
    static constexpr int AmplitudeThreshold = 4;

    explicit ShapeBuilderAmplitude(std::shared_ptr<IAndroidNativeWrapper> helper);
    using BaseShapeBuilder::Ramp;
    IShapeBuilder& Buzz(int duration, float scale) override;
    IShapeBuilder& Ramp(int duration, float startScale, float targetScale) override;
    IShapeBuilder& Pause(int duration) override;
    BaseShapeBuilder& Reset() override;

    // 1 to 255, the ceiling of 255 x scale in single precision.
    static int Amplitude(float scale);

private:
    void AddStep(int duration, int amplitude, bool onlyEqual);
};

// Strength simulated by switching the motor on and off: timings only,
// alternating off and on, beginning with an off time.
class ShapeBuilderOffOnIntervals final : public BaseShapeBuilder {
public:
    static constexpr int MinRampDuration = 200;
    static constexpr int MinPauseDuration = 100;
    static constexpr int FrameOnTimeMin = 5;
    static constexpr int FrameOnTimeMax = 30;
    static constexpr int FrameOffTimeMin = 10;
    static constexpr int FrameOffTimeMax = 5;

    explicit ShapeBuilderOffOnIntervals(std::shared_ptr<IAndroidNativeWrapper> helper);
    using BaseShapeBuilder::Ramp;
    IShapeBuilder& Buzz(int duration, float scale) override;
    IShapeBuilder& Ramp(int duration, float startScale, float targetScale) override;
    IShapeBuilder& Pause(int duration) override;
    BaseShapeBuilder& Reset() override;

private:
    // Appends the buzz and returns its actual duration, one period.
    int AddBuzz(int duration, float scale);
};

// Every buzz becomes one short buzz.
class ShapeBuilderShortBuzz final : public BaseShapeBuilder {
public:
    static constexpr int VibrationDuration = 200;
    static constexpr int PauseDuration = 100;

    explicit ShapeBuilderShortBuzz(std::shared_ptr<IAndroidNativeWrapper> helper);
    using BaseShapeBuilder::Ramp;
    IShapeBuilder& Buzz(int duration, float scale) override;
    IShapeBuilder& Ramp(int duration, float startScale, float targetScale) override;
    IShapeBuilder& Pause(int duration) override;
    BaseShapeBuilder& Reset() override;
};

}  // namespace bfn
