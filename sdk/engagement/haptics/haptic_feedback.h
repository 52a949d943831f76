#pragma once

#include <memory>

#include "sdk/engagement/haptics/haptic_type.h"

namespace bfn {

// A custom pattern the device has taken in and can play again; what it holds
// is the device's business.
class IHapticShape {
public:
    virtual ~IHapticShape() = default;
};

// Puts a custom pattern together segment by segment, in playing order.
// Durations are in milliseconds; intensities and scales run from 0 to 1.
class IShapeBuilder {
public:
    virtual ~IShapeBuilder() = default;
    virtual IShapeBuilder& Buzz(int durationMs, float intensity) = 0;
    virtual IShapeBuilder& Ramp(int durationMs, float startScale, float endScale) = 0;
    virtual IShapeBuilder& Pause(int durationMs) = 0;
    // Hands the pattern to the device; the builder is spent afterwards.
    virtual std::shared_ptr<IHapticShape> Register() = 0;
};

// The device's haptic feedback. A device without a vibrator says so and
// plays nothing, whatever it is asked.
class IHapticFeedback {
public:
    virtual ~IHapticFeedback() = default;
    virtual bool IsHapticSupported() const = 0;
    virtual void Trigger(HapticType type) = 0;
    virtual std::unique_ptr<IShapeBuilder> BuildNewShape() = 0;
    // A shape another device registered, or none, plays nothing.
    virtual void TriggerShape(const std::shared_ptr<IHapticShape>& shape) = 0;
};

}  // namespace bfn
