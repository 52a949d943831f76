/*
 * Compares percentile, interpolation and range-mapping helpers with values worked out by hand,
 * including empty, NaN and zero-width input.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/float_extensions.h"
#include "foundation/math/math_utils.h"

namespace lexiburst {
namespace {

TEST(MathUtilsTest, PercentileInterpolatesBetweenClosestRanks) {
    const std::vector<int> values{40, 10, 30, 20};  // sorted before use
    // Sorted, the four values hold ranks 0 to 3: 0.5 falls on rank 1.5, halfway between 20 and 30,
    // so 25, and one third falls on rank 1, exactly 20. Percentiles outside 0 to 1 end at the
    // first or last value.
    const std::pair<float, float> cases[] = {
        {0.5f, 25.0f}, {1.7f, 40.0f}, {-1.0f, 10.0f}, {0.0f, 10.0f}, {1.0f, 40.0f}, {1.0f / 3.0f, 20.0f},
        {std::numeric_limits<float>::quiet_NaN(), 10.0f},
    };
    for (const auto& [percentile, expected] : cases) {
        EXPECT_NEAR(MathUtils::Percentile(values, percentile), expected, 1e-4f) << percentile;
    }
    EXPECT_EQ(MathUtils::Percentile(std::vector<float>{7.5f}, 0.9f), 7.5f);
    EXPECT_EQ(MathUtils::Percentile(std::vector<float>{}, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(MathUtils::Percentile(std::vector<float>{1.0f, 2.0f}, 0.25f), 1.25f);
}

TEST(MathUtilsTest, InverseLerpGuardsAnEmptySpanButNormalizeDoesNot) {
    EXPECT_FLOAT_EQ(MathUtils::InverseLerpUnclamped(0.0f, 10.0f, 15.0f), 1.5f);
    // Reversed ends keep their direction: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(MathUtils::InverseLerpUnclamped(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(MathUtils::InverseLerpUnclamped(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathUtils::Normalize(5.0f, 0.0f, 20.0f), 0.25f);
    // Here 3 is divided by a span of 0, which gives infinity in floating point.
    EXPECT_TRUE(std::isinf(MathUtils::Normalize(5.0f, 2.0f, 2.0f)));
    EXPECT_FLOAT_EQ(FloatExtensions::Map(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(FloatExtensions::Normalize(3.0f, 1.0f, 5.0f), 0.5f);
}

}  // namespace
}  // namespace lexiburst
