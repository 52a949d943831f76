/*
 * Checks the arithmetic that turns one random fraction into a spread around a mean or a noisy
 * share of a total, and the span of a value range. Scripted fractions at or near 0 and 1 pin the
 * ends of each result, and a seeded generator fills in the middle.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/random/random_math_utils.h"
#include "foundation/random/tracked_random.h"
#include "foundation/random/value_range.h"
#include "tests/foundation/json_test_helpers.h"
#include "tests/foundation/scripted_random.h"

namespace lexiburst {
namespace {

TEST(RandomMathUtilsTest, DispersionSpreadsAroundTheMean) {
    struct Case {
        float mean;
        float dispersion;
        float low;
        float high;
    };
    // The ends are mean * (1 - dispersion) and mean * (1 + dispersion), with the low end held at
    // 0. For 100 and 1.5 that gives -50, raised to 0, and 250. For 100 and 0.2 it gives 80 and
    // 120.
    const Case cases[] = {{100, 1.5f, 0, 250}, {100, 0.2f, 80, 120}, {10, 0, 10, 10}};
    for (const auto& c : cases) {
        test::ScriptedRandom bottom({0.0});
        EXPECT_FLOAT_EQ(RandomMathUtils::RandomWithinDispersion(c.mean, c.dispersion, &bottom), c.low);
        test::ScriptedRandom top({0.9999999999});
        EXPECT_NEAR(RandomMathUtils::RandomWithinDispersion(c.mean, c.dispersion, &top), c.high, 1e-3);
        TrackedRandom random(4);
        for (int i = 0; i < 1000; ++i) {
            const float v = RandomMathUtils::RandomWithinDispersion(c.mean, c.dispersion, &random);
            ASSERT_GE(v, c.low);
            ASSERT_LE(v, c.high);
        }
    }
}

TEST(RandomMathUtilsTest, SlicesStayWithinTheTotal) {
    struct Case {
        float total;
        int parts;
        float noise;
        double u;  // r = 2u - 1
        float expected;
    };
    // The even share is 10 / 4 = 2.5, and noise 0.5 moves it by up to half, to 3.75 or 1.25. With
    // one part and noise 3 the raw results are 40 and -20, which are cut to 10 and 0.
    const Case cases[] = {
        {10, 4, 0, 0.0, 2.5f},     {10, 4, 0, 0.9, 2.5f},  // no noise: the share whatever the draw
        {10, 4, 0.5f, 1.0, 3.75f}, {10, 4, 0.5f, 0.0, 1.25f},
        {10, 1, 3, 1.0, 10},       {10, 1, 3, 0.0, 0},      // clamped at both ends
    };
    for (const auto& c : cases) {
        test::ScriptedRandom random({c.u});
        EXPECT_FLOAT_EQ(RandomMathUtils::SliceTotalIntoParts(c.total, c.parts, c.noise, &random), c.expected);
    }
}

TEST(RandomMathUtilsTest, ASliceIntoNoPartsIsRefused) {
    test::ScriptedRandom random;
    EXPECT_THROW(RandomMathUtils::SliceTotalIntoParts(10, 0, 0.1f, &random), std::invalid_argument);
    EXPECT_THROW(RandomMathUtils::SliceTotalIntoParts(10, -2, 0.1f, &random), std::invalid_argument);
    // The part count is checked before anything is drawn, so a refused call does not move the
    // generator.
    EXPECT_EQ(random.doubleDraws, 0);
}

TEST(ValueRangeTest, SpansAreNotOrderChecked) {
    EXPECT_EQ(IntRange(3, 10).GetRange(), 7);
    EXPECT_EQ(IntRange(10, 3).GetRange(), -7);
    EXPECT_FLOAT_EQ(FloatRange(1.5f, 0.5f).GetRange(), -1.0f);
    // The true span is 4294967295, which is -1 once wrapped to 32 bits.
    EXPECT_EQ(IntRange(INT32_MIN, INT32_MAX).GetRange(), -1);  // wraps instead of overflowing
    const auto range = test::ReadJson<IntRange>(R"({"max": 9})");
    EXPECT_EQ(range.min, 0);
    EXPECT_EQ(range.max, 9);
}

}  // namespace
}  // namespace lexiburst
