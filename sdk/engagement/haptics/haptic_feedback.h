#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/engagement/haptics/haptic_type.h"

namespace bfn {

// A shape the device has taken in and can play again.
class IHapticShape {
public:
    virtual ~IHapticShape() = default;
};

// A shape registered with the native side, known by the id it returned. Only
// shapes of this type are ever played.
struct NativeCachedShape final : IHapticShape {
    NativeCachedShape(std::int32_t shapeId = 0) : id(shapeId) {}  // NOLINT: an id is a shape
    operator std::int32_t() const { return id; }                  // NOLINT: and a shape its id
    std::int32_t id = 0;
};

// Puts a shape together segment by segment, in playing order. Durations are
// milliseconds; scales are strengths from 0 to 1.
class IShapeBuilder {
public:
    virtual ~IShapeBuilder() = default;
    virtual IShapeBuilder& Buzz(int duration, float scale) = 0;
    virtual IShapeBuilder& Ramp(int duration, float startScale, float targetScale) = 0;
    // A ramp from the scale at which the previous segment ended.
    virtual IShapeBuilder& Ramp(int duration, float targetScale) = 0;
    virtual IShapeBuilder& Pause(int duration) = 0;
    virtual std::shared_ptr<IHapticShape> Register() = 0;
};

// The haptic feedback offered to the app.
class IHapticFeedback {
public:
    virtual ~IHapticFeedback() = default;
    virtual bool HapticFeedbackEnabled() const = 0;
    virtual void SetHapticFeedbackEnabled(bool enabled) = 0;
    virtual bool IsHapticSupported() const = 0;
    virtual bool IsHapticAmplitudeSupported() const = 0;
    virtual bool IsHapticUiSupported() const = 0;
    virtual void Trigger(HapticType type) = 0;
    virtual void TriggerRaw(int duration, float scale) = 0;
    // A shape that did not come from a registration, or none, plays nothing.
    virtual void TriggerShape(const std::shared_ptr<IHapticShape>& shape) = 0;
    virtual void StopAll() = 0;
    // The builder of a new shape; it is spent by its Register.
    virtual std::shared_ptr<IShapeBuilder> BuildNewShape() = 0;
};

// Host contracts: the host stores the switch and hands out leveled loggers.
class IHapticFeedbackLogger {
public:
    virtual ~IHapticFeedbackLogger() = default;
    virtual void Log(const std::string& message) const = 0;
};

class IHapticFeedbackData {
public:
    virtual ~IHapticFeedbackData() = default;
    virtual bool HapticFeedbackEnabled() const = 0;
    virtual void SetHapticFeedbackEnabled(bool enabled) = 0;
};

class IHapticFeedbackProxy {
public:
    virtual ~IHapticFeedbackProxy() = default;
    // Null while that level is off: messages are formatted only when present.
    virtual const IHapticFeedbackLogger* InfoLogger() const = 0;
    virtual const IHapticFeedbackLogger* WarningLogger() const = 0;
    virtual const IHapticFeedbackLogger* ErrorLogger() const = 0;
    virtual std::shared_ptr<IHapticFeedbackData> GetData() = 0;
    virtual void SetData(std::shared_ptr<IHapticFeedbackData> data) = 0;
};

}  // namespace bfn
