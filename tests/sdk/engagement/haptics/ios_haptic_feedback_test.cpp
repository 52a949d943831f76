/*
 * Runs the iOS haptics code off iOS, where the native wrapper logs its calls instead of making
 * them. The tests therefore read the log to see which pattern would have been sent.
 */
#include "sdk/engagement/haptics/ios_haptic_feedback.h"

#include <memory>

#include <gtest/gtest.h>

#include "sdk/engagement/haptics/android_feedback.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_haptic_proxy.h"

namespace bfn {
namespace {

using lexiburst::test::TestEnvironment;

TEST(IOSHapticFeedbackTest, OffIOSTheWrapperWritesItsCallsAndRegistersMinusOne) {
    auto native = std::make_shared<DesktopIOSNativeWrapper>();
    IOSHapticsBuilder builder(native);
    builder.Buzz(100, 0.0f).Pause(50).Ramp(200, 0.5f, 1.0f);
    const auto shape = std::dynamic_pointer_cast<NativeCachedShape>(builder.Register());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->id, -1);
    const auto& log = TestEnvironment::Log();
    // Scale 0 arrives as strength 0.25. The pause shows up as time: the ramp starts at 100 + 50 =
    // 150.
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "BrightFen_Pattern_addBuzz(0, 100, 0.250000)"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "BrightFen_Pattern_addRamp(150, 200, 0.500000, 1.000000)"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "BrightFen_Pattern_register()"));

    auto proxy = std::make_shared<lexiburst::test::RecordingHapticProxy>();
    EXPECT_TRUE(std::dynamic_pointer_cast<NoFeedback>(IOSFeedbackFactory::Create(proxy, native)));
    EXPECT_EQ(proxy->Infos(), std::vector<std::string>{"[BFNSDK][Haptic] There is no support haptic feedback"});
}

TEST(IOSHapticFeedbackTest, StrengthsRunFromAQuarterToOne) {
    struct Case {
        float scale, strength;
    } cases[] = {{0.0f, 0.25f}, {-1.0f, 0.25f}, {0.5f, 0.625f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    // The scale is clamped to 0..1 and then mapped as 0.25 + 0.75 x scale, so 0.5 gives 0.625 and
    // scale 0 still gives a quarter.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(IOSHapticFeedback::Strength(c.scale), c.strength) << c.scale;
}

}  // namespace
}  // namespace bfn
