#pragma once

#include <memory>

#include "sdk/engagement/haptics/haptic_feedback.h"

namespace bfn {

// A desktop has no vibrator: like a phone without one, it reports no support
// and plays nothing, but takes every call, shapes included.
class DesktopHapticFeedback final : public IHapticFeedback {
public:
    bool IsHapticSupported() const override { return false; }
    void Trigger(HapticType) override {}
    std::unique_ptr<IShapeBuilder> BuildNewShape() override;
    void TriggerShape(const std::shared_ptr<IHapticShape>&) override {}
};

}  // namespace bfn
