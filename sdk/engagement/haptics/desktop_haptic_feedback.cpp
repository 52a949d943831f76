/*
 * Supplies a shape builder that ignores its segments and returns itself for chaining. Register
 * gives a new, contentless shape rather than null.
 */
#include "sdk/engagement/haptics/desktop_haptic_feedback.h"

namespace bfn {

namespace {

// Not a NativeCachedShape, so it carries no id to play.
class SilentShape final : public IHapticShape {};

class SilentShapeBuilder final : public IShapeBuilder {
public:
    IShapeBuilder& Buzz(int, float) override { return *this; }
    IShapeBuilder& Ramp(int, float, float) override { return *this; }
    IShapeBuilder& Pause(int) override { return *this; }
    std::shared_ptr<IHapticShape> Register() override { return std::make_shared<SilentShape>(); }
};

}  // namespace

std::unique_ptr<IShapeBuilder> DesktopHapticFeedback::BuildNewShape() { return std::make_unique<SilentShapeBuilder>(); }

}  // namespace bfn
