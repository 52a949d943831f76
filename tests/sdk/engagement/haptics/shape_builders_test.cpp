/*
 * Checks how three builders turn the same Buzz, Pause and Ramp calls into the arrays handed to the
 * Android plug-in. The amplitude builder gives a strength per segment, the off/on builder imitates
 * strength by the length of its pulses, and the short-buzz builder reduces a shape to one fixed
 * buzz. Tables of small shapes pin the exact arrays, and a scripted plug-in records what
 * registering and triggering pass on.
 */
#include "sdk/engagement/haptics/shape_builders.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scripted_haptic_plugin.h"

namespace bfn {
namespace {

using Timings = std::vector<std::int64_t>;
using Amplitudes = std::vector<std::int32_t>;

// Registers the scripted plug-in under the class name the wrapper uses, then creates the wrapper.
// The destructor unregisters it so that the fake does not leak into later tests.
class ShapeBuilderTest : public ::testing::Test {
protected:
    ShapeBuilderTest() {
        lexiburst::test::ScriptedHapticPlugin::Register(plugin);
        wrapper = std::make_shared<AndroidNativeWrapper>();
    }
    ~ShapeBuilderTest() override { engine::PlatformPlugins::UnregisterClass(AndroidNativeWrapper::PluginClassName); }

    // Shared with the registered plug-in, so a test can read the recorded calls here after the
    // builder has made them.
    std::shared_ptr<lexiburst::test::ScriptedHapticPlugin::State> plugin =
        std::make_shared<lexiburst::test::ScriptedHapticPlugin::State>();
    std::shared_ptr<AndroidNativeWrapper> wrapper;
};

using ShapeBuilderAmplitudeTest = ShapeBuilderTest;
using ShapeBuilderOffOnIntervalsTest = ShapeBuilderTest;
using ShapeBuilderShortBuzzTest = ShapeBuilderTest;

// Amplitudes are scale x 255 rounded up and kept within 1..255: 0.75 gives 191.25, hence 192. A
// ramp of 100 ms has four steps of 20 ms, the last also taking the 20 ms left over. The 250 ms
// ramp has eleven steps, the last lasting 250 - 10 x 20 = 50 ms. Neighbouring segments of equal
// amplitude merge.
TEST_F(ShapeBuilderAmplitudeTest, BuzzesPausesAndRampsGiveExactTimingsAndAmplitudes) {
    ShapeBuilderAmplitude builder(wrapper);
    struct Case {
        const char* name;
        void (*build)(IShapeBuilder&);
        Timings timings;
        Amplitudes amplitudes;
    } cases[] = {
        {"short buzz raised to 100", [](IShapeBuilder& b) { b.Buzz(30, 0.5f); }, {100}, {128}},
        {"pause as given", [](IShapeBuilder& b) { b.Pause(30); }, {30}, {0}},
        {"scale 0 still vibrates, over 1 clamps", [](IShapeBuilder& b) { b.Buzz(120, 0.0f).Buzz(100, 3.0f); }, {120, 100}, {1, 255}},
        {"0.4 in single precision", [](IShapeBuilder& b) { b.Buzz(100, 0.4f); }, {100}, {102}},
        {"ramp, last step merges", [](IShapeBuilder& b) { b.Ramp(100, 0.0f, 1.0f); }, {20, 20, 20, 40}, {64, 128, 192, 255}},
        {"long ramp",
         [](IShapeBuilder& b) { b.Ramp(250, 0.0f, 1.0f); },
         {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 50},
         {24, 47, 70, 93, 116, 140, 163, 186, 209, 232, 255}},
        {"flat ramp merges into one segment", [](IShapeBuilder& b) { b.Ramp(100, 0.5f, 0.5f); }, {100}, {128}},
        {"ramp from the last scale", [](IShapeBuilder& b) { b.Buzz(100, 1.0f).Ramp(100, 1.0f); }, {200}, {255}},
    };
    for (const auto& c : cases) {
        // One builder serves the whole table, so without the reset a case would append to the
        // segments of the one before.
        builder.Reset();
        c.build(builder);
        EXPECT_EQ(builder.ShapeContainer.Timings, c.timings) << c.name;
        EXPECT_EQ(builder.ShapeContainer.Amplitudes, c.amplitudes) << c.name;
    }
    // 0.4f is slightly more than 0.4. A product taken in double precision would round up to 103,
    // while single precision gives exactly 102.
    EXPECT_EQ(ShapeBuilderAmplitude::Amplitude(0.4f), 102);
}

TEST_F(ShapeBuilderAmplitudeTest, RegisterAndTriggerRawPassTheArraysAndReset) {
    ShapeBuilderAmplitude builder(wrapper);
    const auto shape = builder.Buzz(100, 1.0f).Pause(50).Register();
    ASSERT_TRUE(std::dynamic_pointer_cast<NativeCachedShape>(shape));
    EXPECT_EQ(std::dynamic_pointer_cast<NativeCachedShape>(shape)->id, 1);
    EXPECT_TRUE(builder.ShapeContainer.Timings.empty());
    builder.Buzz(500, 1.0f);
    // The raw trigger drops the pending 500 ms buzz and sends its own segment, with 30 ms raised
    // to 100 as for Buzz.
    builder.TriggerRaw(30, 0.5f);
    EXPECT_TRUE(builder.ShapeContainer.Timings.empty());
    const auto registered = plugin->CallsOf("registerShape");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].timings, (Timings{100, 50}));
    EXPECT_EQ(registered[0].amplitudes, (Amplitudes{255, 0}));
    const auto raw = plugin->CallsOf("triggerRaw");
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].timings, Timings{100}) << "the earlier segment was reset away";
    EXPECT_EQ(raw[0].amplitudes, Amplitudes{128});
}

// The timings alternate off and on, starting with off, so a shape that begins with a buzz starts
// with 0. At full scale a cycle is 30 on and 5 off; four of them (140 ms) fit in 150 ms. A
// following pause lengthens the last off time: 5 + 100 = 105.
TEST_F(ShapeBuilderOffOnIntervalsTest, BuzzesRampsAndPausesGiveOffOnTimings) {
    ShapeBuilderOffOnIntervals builder(wrapper);
    struct Case {
        const char* name;
        void (*build)(IShapeBuilder&);
        Timings timings;
    } cases[] = {
        {"short ramp is a buzz at the target", [](IShapeBuilder& b) { b.Ramp(150, 0.0f, 1.0f); }, {0, 30, 5, 30, 5, 30, 5, 30, 5}},
        {"pause adds at least 100", [](IShapeBuilder& b) { b.Ramp(150, 0.0f, 1.0f).Pause(30); }, {0, 30, 5, 30, 5, 30, 5, 30, 105}},
        {"a too short buzz is one cycle", [](IShapeBuilder& b) { b.Buzz(10, 0.0f); }, {0, 5, 10}},
        {"long pause kept", [](IShapeBuilder& b) { b.Pause(300); }, {300}},
        // step ceil((35 + 2 x 15) / 3) = 22: nine eased-in steps of one period
        // each (193 ms), then the remaining 7 ms as one cycle at the target.
        {"eased ramp",
         [](IShapeBuilder& b) { b.Ramp(200, 0.0f, 1.0f); },
         {0, 5, 10, 5, 9, 6, 9, 8, 9, 11, 8, 14, 8, 19, 7, 24, 6, 30, 5, 30, 5}},
    };
    for (const auto& c : cases) {
        builder.Reset();
        c.build(builder);
        EXPECT_EQ(builder.ShapeContainer.Timings, c.timings) << c.name;
        EXPECT_TRUE(builder.ShapeContainer.Amplitudes.empty()) << c.name;
    }
}

// A buzz or ramp replaces whatever was built before with {200, 100}, whatever its length or scale.
// A later pause adds to the last entry, 100 + 300 = 400, and a pause shorter than 100 counts as
// 100.
TEST_F(ShapeBuilderShortBuzzTest, EveryBuzzIsOneShortBuzz) {
    ShapeBuilderShortBuzz builder(wrapper);
    struct Case {
        const char* name;
        void (*build)(IShapeBuilder&);
        Timings timings;
    } cases[] = {
        {"buzz", [](IShapeBuilder& b) { b.Buzz(1000, 0.1f); }, {200, 100}},
        {"ramp", [](IShapeBuilder& b) { b.Ramp(50, 0.0f, 1.0f); }, {200, 100}},
        {"ramp from last", [](IShapeBuilder& b) { b.Pause(10).Ramp(500, 1.0f); }, {200, 100}},
        {"pause after", [](IShapeBuilder& b) { b.Buzz(10, 1.0f).Pause(300); }, {200, 400}},
        {"only the last buzz", [](IShapeBuilder& b) { b.Buzz(10, 1.0f).Pause(300).Buzz(10, 1.0f); }, {200, 100}},
        {"pause alone", [](IShapeBuilder& b) { b.Pause(20); }, {100}},
    };
    for (const auto& c : cases) {
        builder.Reset();
        c.build(builder);
        EXPECT_EQ(builder.ShapeContainer.Timings, c.timings) << c.name;
    }
}

}  // namespace
}  // namespace bfn
