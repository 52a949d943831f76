/*
 * Checks haptics on desktop, where support is reported as absent while triggering and shape
 * building still accept calls, so calling code can run there unchanged. The composer is covered
 * too, since it is what picks the device.
 */
#include <memory>

#include <gtest/gtest.h>

#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/haptics/desktop_haptic_feedback.h"
#include "sdk/engagement/haptics_consent_support/haptic_feedback_composer.h"

namespace bfn {
namespace {

TEST(DesktopHapticFeedbackTest, ReportsNoSupportAndTakesEveryCall) {
    DesktopHapticFeedback device;
    EXPECT_FALSE(device.IsHapticSupported());
    EXPECT_NO_THROW(device.Trigger(HapticType::ImpactHeavy));
    auto builder = device.BuildNewShape();
    ASSERT_NE(builder, nullptr);
    const auto shape = builder->Buzz(100, 0.12f).Ramp(50, 0.0f, 1.0f).Pause(20).Register();
    ASSERT_NE(shape, nullptr);
    EXPECT_NO_THROW(device.TriggerShape(shape));
    EXPECT_NO_THROW(device.TriggerShape(nullptr));
}

TEST(DesktopHapticFeedbackTest, TheComposerHandsOutOneDesktopDevice) {
    HapticFeedbackComposer composer(*LoggerFactory::Default(), {"Google"});
    const auto device = composer.HapticFeedback();
    ASSERT_NE(device, nullptr);
    // Equal pointers show that the composer keeps its device rather than building a new one per
    // call.
    EXPECT_EQ(composer.HapticFeedback(), device);
    EXPECT_FALSE(device->IsHapticSupported());
}

TEST(HapticTypeTest, NamesEveryMemberAndNumbersAnythingElse) {
    EXPECT_EQ(ToString(HapticType::Selection), "Selection");
    EXPECT_EQ(ToString(HapticType::ImpactMedium), "ImpactMedium");
    EXPECT_EQ(ToString(HapticType::Failure), "Failure");
    // 42 matches no named member, so the text falls back to the number itself.
    EXPECT_EQ(ToString(static_cast<HapticType>(42)), "42");
}

}  // namespace
}  // namespace bfn
