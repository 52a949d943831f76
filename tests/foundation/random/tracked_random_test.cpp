/*
 * Tests a random generator that can be saved as only its seed and the number of samples taken,
 * then restored to the same place in its sequence. That works only if each draw of whatever kind
 * takes exactly one raw sample, so the counts are checked as closely as the values. Draws that are
 * refused must take none. The sequence itself is pinned too, since stored states depend on it.
 */
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/random/collection_utils.h"
#include "foundation/random/random_utils.h"
#include "foundation/random/tracked_random.h"
#include "tests/foundation/json_test_helpers.h"

namespace lexiburst {
namespace {

// A mixed run of every kind of draw the helpers make.
std::vector<double> DrawMixed(TrackedRandom& random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        // Cycles through the four kinds of draw, two made directly and two through the helpers.
        // Each takes one sample, so the generator's count rises by exactly the number of values
        // asked for.
        switch (i % 4) {
            case 0: values.push_back(random.NextDouble()); break;
            case 1: values.push_back(random.Next(-50, 50)); break;
            case 2: values.push_back(RandomUtils::Range(0.0f, 10.0f, &random)); break;
            default: values.push_back(RandomUtils::Range(0, 1000, &random)); break;
        }
    }
    return values;
}

TEST(TrackedRandomTest, ASavedGeneratorResumesExactly) {
    // The extremes are included because INT_MIN has no positive counterpart in an int, so a seed
    // cannot simply be negated.
    for (std::int32_t seed : {0, 1, -7, 123456, INT_MIN, INT_MAX}) {
        TrackedRandom original(seed);
        DrawMixed(original, 1000);
        const TrackedRandomState saved = original.Save();
        EXPECT_EQ(saved.Seed, seed);
        EXPECT_EQ(saved.InvocationCount, 1000);

        // Through the save text, as the owning models store it.
        const std::string text = test::WriteJson(saved);
        TrackedRandom resumed = TrackedRandom::Load(test::ReadJson<TrackedRandomState>(text));
        EXPECT_EQ(resumed.InvocationCount(), 1000);
        // The original carries on from where it was saved, so its next 1000 values are what the
        // restored one has to produce. Saving must not have moved it.
        EXPECT_EQ(DrawMixed(resumed, 1000), DrawMixed(original, 1000)) << "seed " << seed;
    }
}

TEST(TrackedRandomTest, ShufflesResumeToo) {
    TrackedRandom original(99);
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    CollectionUtils::ShuffleUsingFisherYates(first, &original);
    TrackedRandom resumed = TrackedRandom::Load(original.Save());
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    // Both lists need the same starting order, or equal draws would still give different results.
    std::vector<int> b = a;
    CollectionUtils::ShuffleUsingFisherYates(a, &original);
    CollectionUtils::ShuffleUsingFisherYates(b, &resumed);
    EXPECT_EQ(a, b);
    EXPECT_EQ(original.InvocationCount(), 14);  // 7 draws per shuffle of 8
}

// The sequence is part of the save format: these values must never change.
TEST(TrackedRandomTest, TheSequenceOfASeedIsFixed) {
    TrackedRandom random(12345);
    // Compared exactly, without a tolerance. The four calls have to keep this order, because each
    // value belongs to its place in the sequence.
    EXPECT_EQ(random.NextDouble(), 0.49888589037329267);
    EXPECT_EQ(random.Next(0, 1000000), 458131);
    EXPECT_EQ(random.Next(INT_MIN, INT_MAX), 164612207);
    EXPECT_EQ(random.NextDouble(), 0.98457155382705297);
}

TEST(TrackedRandomTest, EveryDrawTakesOneRawSample) {
    TrackedRandom random(5);
    random.NextDouble();
    EXPECT_EQ(random.Next(3, 3), 3);  // an empty range still counts
    // This span does not fit in an int, yet the draw may not take a second sample to cover it.
    random.Next(INT_MIN, INT_MAX);
    RandomUtils::Value01(&random);
    RandomUtils::Range(1.0f, 2.0f, &random);
    RandomUtils::Range(1, 2, &random);
    EXPECT_EQ(random.InvocationCount(), 6);
}

TEST(TrackedRandomTest, IntegerDrawsStayInTheirBounds) {
    struct Case {
        int min;
        int max;
    };
    // Besides ordinary bounds, the cases cover ranges holding a single value at both ends of int,
    // and the full range, whose width of 4294967295 would overflow int arithmetic.
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX},
                          {INT_MIN, INT_MAX}};
    TrackedRandom random(42);
    for (const auto& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Next(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(TrackedRandomTest, AReversedRangeIsRefusedWithoutTakingASample) {
    TrackedRandom random(1);
    EXPECT_THROW(random.Next(5, 4), std::invalid_argument);
    // The bounds are checked before sampling, so a failed call leaves the place in the sequence as
    // it was.
    EXPECT_EQ(random.InvocationCount(), 0);
}

TEST(TrackedRandomTest, StateTextKeepsDefaultsForMissingMembersAndNegativeCountsAreRefused) {
    // A state without a count is read as one from which nothing has been drawn yet.
    EXPECT_EQ(test::ReadJson<TrackedRandomState>(R"({"Seed": 17})"), (TrackedRandomState{17, 0}));
    EXPECT_EQ(test::WriteJson(TrackedRandomState{3, 250}), R"({"Seed":3,"InvocationCount":250})");
    // A negative count names no position of the sequence.
    EXPECT_THROW(TrackedRandom::Load(test::ReadJson<TrackedRandomState>(R"({"Seed": 1, "InvocationCount": -1})")),
                 std::invalid_argument);
}

TEST(TrackedRandomTest, DeepCopyIsIndependent) {
    TrackedRandomState state{8, 40};
    TrackedRandomState copy = state.DeepCopy();
    copy.InvocationCount = 41;
    EXPECT_EQ(state.InvocationCount, 40);
    EXPECT_EQ(copy.Seed, 8);
}

}  // namespace
}  // namespace lexiburst
