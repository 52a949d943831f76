#pragma once

#include <memory>

#include "sdk/engagement/haptics/haptic_feedback.h"

namespace bfn {

// The iOS native entry points. Off iOS (DesktopIOSNativeWrapper) haptics
// are unsupported, registering gives -1, and each call is written, with its
// arguments, to the engine log.
class IIOSNativeWrapper {
public:
    virtual ~IIOSNativeWrapper() = default;
    virtual bool IsHapticSupported() = 0;
    virtual void Trigger(HapticType type) = 0;
    virtual void TriggerRaw(int duration, float strength) = 0;
    virtual void TriggerShape(int shapeId) = 0;
    virtual void StopAll() = 0;
    virtual void PatternAddBuzz(int startTime, int duration, float strength) = 0;
    virtual void PatternAddRamp(int startTime, int duration, float startStrength, float endStrength) = 0;
    virtual void PatternReset() = 0;
    virtual int PatternRegister() = 0;
};

class DesktopIOSNativeWrapper final : public IIOSNativeWrapper {
public:
    bool IsHapticSupported() override;
    void Trigger(HapticType type) override;
    void TriggerRaw(int duration, float strength) override;
    void TriggerShape(int shapeId) override;
    void StopAll() override;
    void PatternAddBuzz(int startTime, int duration, float strength) override;
    void PatternAddRamp(int startTime, int duration, float startStrength, float endStrength) override;
    void PatternReset() override;
    int PatternRegister() override;
};

// Builds a native pattern with time offsets.
class IOSHapticsBuilder final : public IShapeBuilder {
public:
    explicit IOSHapticsBuilder(std::shared_ptr<IIOSNativeWrapper> native) : _native(std::move(native)) {}
    IShapeBuilder& Buzz(int duration, float scale) override;
    // The native side gets the raw scales of a ramp.
    IShapeBuilder& Ramp(int duration, float startScale, float targetScale) override;
    IShapeBuilder& Ramp(int duration, float targetScale) override { return Ramp(duration, _lastScale, targetScale); }
    IShapeBuilder& Pause(int duration) override;
    std::shared_ptr<IHapticShape> Register() override;
    IOSHapticsBuilder& Reset();

private:
    std::shared_ptr<IIOSNativeWrapper> _native;
    int _timeOffset = 0;
    float _lastScale = 0.0f;
};

class IOSHapticFeedback final : public IHapticFeedback {
public:
    static constexpr float MinAmplitude = 0.25f;
    static constexpr float MaxAmplitude = 1.0f;
    // 0.25 + 0.75 x scale, the scale clamped to [0, 1].
    static float Strength(float scale);

    IOSHapticFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy, std::shared_ptr<IIOSNativeWrapper> native);

    bool HapticFeedbackEnabled() const override;
    void SetHapticFeedbackEnabled(bool enabled) override;
    bool IsHapticSupported() const override { return _native->IsHapticSupported(); }
    bool IsHapticAmplitudeSupported() const override { return true; }
    bool IsHapticUiSupported() const override { return true; }
    // Typed haptics go to the native side whatever the switch says.
    void Trigger(HapticType type) override { _native->Trigger(type); }
    void TriggerRaw(int duration, float scale) override;
    void TriggerShape(const std::shared_ptr<IHapticShape>& shape) override;
    void StopAll() override { _native->StopAll(); }
    std::shared_ptr<IShapeBuilder> BuildNewShape() override;

private:
    std::shared_ptr<IHapticFeedbackProxy> _proxy;
    std::shared_ptr<IIOSNativeWrapper> _native;
    std::shared_ptr<IOSHapticsBuilder> _builder;
};

struct IOSFeedbackFactory {
    // Over the given native side; none means the off-iOS wrapper.
    static std::shared_ptr<IHapticFeedback> Create(const std::shared_ptr<IHapticFeedbackProxy>& proxy,
                                                   std::shared_ptr<IIOSNativeWrapper> native = nullptr);
};

}  // namespace bfn
