/*
 * Checks the price arithmetic behind the floors with fixed inputs: range multipliers, waterfall
 * lines, the newcomers restriction and float comparison. The functions are static and take their
 * whole state as arguments, so the cases do not depend on one another.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/core/selection/cpm_helper.h"

namespace {

using bfn::CpmHelper;
using bfn::CpmRange;
using bfn::CpmWaterfall;

CpmWaterfall Lines(std::vector<bfn::WaterfallLine> lines) { return CpmWaterfall{std::move(lines)}; }

TEST(CpmHelperTest, RangeMultiplierClampsToTheRange) {
    const CpmRange range{0.5f, 1.0f, 2.0f, 0.25f};
    struct Case {
        int steps;
        float multiplier;
    };
    // The multiplier is 1.0 + steps * 0.25, held between 0.5 and 2.0. Nine steps would give 3.25
    // and become 2.0; minus seven would give -0.75 and become 0.5.
    for (const Case c : std::vector<Case>{{0, 1.0f}, {1, 1.25f}, {2, 1.5f}, {4, 2.0f}, {9, 2.0f}, {-2, 0.5f}, {-7, 0.5f}})
        EXPECT_FLOAT_EQ(CpmHelper::CalculateCpmRangeMultiplier(c.steps, range), c.multiplier) << c.steps << " steps";
    EXPECT_FLOAT_EQ(CpmHelper::CalculateRangeCpm(10.0f, 1, range), 12.5f);
}

TEST(CpmHelperTest, AnInvertedRangeClampsBetweenItsTwoBounds) {
    // The outer bounds are swapped here. std::clamp is undefined when its low bound exceeds its
    // high one, so they must be put in order first: 8 steps give 3.0, held at 2.0.
    const CpmRange inverted{2.0f, 1.0f, 0.5f, 0.25f};
    struct Case {
        int steps;
        float multiplier;
    };
    for (const Case c : std::vector<Case>{{0, 1.0f}, {8, 2.0f}, {-8, 0.5f}})
        EXPECT_FLOAT_EQ(CpmHelper::CalculateCpmRangeMultiplier(c.steps, inverted), c.multiplier) << c.steps << " steps";
}

TEST(CpmHelperTest, RangeAdjustmentStopsAtABoundAndLeavesItInOneStep) {
    const std::optional<CpmRange> range = CpmRange{0.5f, 1.0f, 2.0f, 0.25f};
    struct Case {
        int current, delta, expected;
    };
    // Step 4 already reaches 2.0, so a further +1 is refused. A count beyond the bound, such as 9,
    // stays as it is and is not pulled back to 4.
    const std::vector<Case> cases = {
        {0, 1, 1}, {3, 1, 4}, {4, 1, 4}, {9, 1, 9}, {4, -1, 3}, {-2, -1, -2}, {-2, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CpmHelper::UpdateCpmRangeAdjustment(c.current, c.delta, range), c.expected)
            << c.current << " + " << c.delta;
    EXPECT_EQ(CpmHelper::UpdateCpmRangeAdjustment(5, 1, std::nullopt), 5) << "no range, no movement";
}

TEST(CpmHelperTest, ApproximateEqualityIsRelative) {
    EXPECT_TRUE(CpmHelper::Approximately(1000.0f, 1000.0005f));
    EXPECT_FALSE(CpmHelper::Approximately(1000.0f, 1000.01f));
    EXPECT_TRUE(CpmHelper::Approximately(0.0f, 0.0f));
    // The tolerance must shrink with the operands: even the smallest normal float counts as
    // different from zero.
    EXPECT_FALSE(CpmHelper::Approximately(0.0f, std::numeric_limits<float>::min()));
}

TEST(CpmHelperTest, WaterfallPricesAreSortedHighToLowAndWrap) {
    const CpmWaterfall waterfall = Lines({{"fixed", 5.0f}, {"multiplier", 1.5f}, {"fixed", 20.0f}});
    struct Case {
        float base;
        int line;
        float price;
    };
    const std::vector<Case> cases = {
        {10.0f, 0, 20.0f}, {10.0f, 1, 15.0f}, {10.0f, 2, 5.0f}, {10.0f, 3, 20.0f}, {-1.0f, 2, -1.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CpmHelper::CalculateWaterfallCpm(c.base, c.line, waterfall), c.price)
            << "base " << c.base << " line " << c.line;
    EXPECT_FLOAT_EQ(CpmHelper::CalculateWaterfallCpm(10.0f, 1, Lines({{"fixed", 3.0f}, {"bonus", 99.0f}})), 3.0f)
        << "an unknown line type adds no price";
}

TEST(CpmHelperTest, AWaterfallWithoutPricesGivesTheBaseFloor) {
    EXPECT_FLOAT_EQ(CpmHelper::CalculateWaterfallCpm(7.5f, 0, Lines({})), 7.5f);
    EXPECT_FLOAT_EQ(CpmHelper::CalculateWaterfallCpm(7.5f, 3, Lines({{"other", 1.0f}})), 7.5f);
}

TEST(CpmHelperTest, NewcomersRestrictionDecreasesThenStops) {
    bfn::NewcomersCpmRestriction restriction;
    restriction.InitialFloor = 10.0f;
    restriction.StaticDecrease = 2.0f;
    restriction.MultiplierDecrease = 0.5f;
    restriction.AppliesForFirstNAdChecks = 3;
    // Each value is (10 - 2 * step) * 0.5^step: step 1 gives 8 * 0.5 = 4, step 2 gives 6 * 0.25 =
    // 1.5. Step 3 is past the first three checks, so the floor is 0.
    const std::vector<float> expected = {10.0f, 4.0f, 1.5f, 0.0f, 0.0f};
    for (int step = 0; step < static_cast<int>(expected.size()); ++step)
        EXPECT_FLOAT_EQ(CpmHelper::CalculateNewcomersRestrictionCpm(restriction, step), expected[step]) << "step " << step;
    restriction.StaticDecrease = 20.0f;
    restriction.AppliesForFirstNAdChecks = 5;
    // The formula would give (10 - 20) * 0.5 = -5 here, which is raised to 0.
    EXPECT_FLOAT_EQ(CpmHelper::CalculateNewcomersRestrictionCpm(restriction, 1), 0.0f) << "never below zero";
}

}  // namespace
