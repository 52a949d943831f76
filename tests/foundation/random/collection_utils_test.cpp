/*
 * Tests shuffling, picking and copying of collections together with the small helpers that draw
 * numbers. Where the exact use of a draw matters, a scripted generator supplies the values and
 * records the bounds it was asked for. Where only the outcome matters, a seeded one is used. Calls
 * without a generator fall back on the engine's shared one, whose state carries over from call to
 * call.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "foundation/random/collection_utils.h"
#include "foundation/random/random_utils.h"
#include "foundation/random/tracked_random.h"
#include "tests/foundation/scripted_random.h"

namespace lexiburst {
namespace {

using test::ScriptedRandom;

TEST(CollectionUtilsTest, FisherYatesDrawsTheShrinkingBoundsFromTheEnd) {
    struct Case {
        std::vector<int> draws;     // k drawn at each step
        std::vector<int> expected;  // the list afterwards
    };
    // Each step swaps the drawn index with the last unshuffled one.
    const Case cases[] = {
        {{0, 0, 0, 0}, {2, 3, 4, 5, 1}},
        {{4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {{2, 0, 1, 0}, {5, 4, 2, 1, 3}},
    };
    for (const auto& c : cases) {
        // The first list answers fractional draws and the second integer draws, each in the order
        // given.
        ScriptedRandom random({}, c.draws);
        std::vector<int> list{1, 2, 3, 4, 5};
        // With draws 2, 0, 1, 0 the list goes from 1 2 3 4 5 to 1 2 5 4 3, then 4 2 5 1 3, then 4
        // 5 2 1 3 and finally 5 4 2 1 3.
        CollectionUtils::ShuffleUsingFisherYates(list, &random);
        // The upper bounds are exclusive and shrink by one a step. Five elements take four draws,
        // since the last one left has nothing to swap with. A change in these bounds would change
        // every seeded shuffle.
        EXPECT_EQ(random.intBounds, (std::vector<std::pair<int, int>>{{0, 5}, {0, 4}, {0, 3}, {0, 2}}));
        EXPECT_EQ(list, c.expected);
    }
}

TEST(CollectionUtilsTest, TinyCollectionsAreLeftAloneWithoutADraw) {
    ScriptedRandom random;
    std::vector<int> empty;
    std::array<int, 1> one{7};
    CollectionUtils::ShuffleUsingFisherYates(empty, &random);
    CollectionUtils::ShuffleUsingFisherYates(one, &random);
    EXPECT_TRUE(random.intBounds.empty());
    EXPECT_EQ(one[0], 7);
}

TEST(CollectionUtilsTest, ShuffleKeepsTheElementsAndReachesEveryOrder) {
    TrackedRandom random(3);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        // Each round starts from the same order, so the set collects what single shuffles can
        // reach. Three elements have 3! = 6 orders, and 600 rounds give each about 100 chances.
        std::array<int, 3> values{1, 2, 3};
        CollectionUtils::ShuffleUsingFisherYates(values, &random);
        std::vector<int> order(values.begin(), values.end());
        std::vector<int> sorted = order;
        std::ranges::sort(sorted);
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        seen.insert(order);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(CollectionUtilsTest, RandomElementUsesTheDrawnIndexAndRefusesEmptyCollections) {
    ScriptedRandom random({}, {2});
    std::vector<char> letters{'a', 'b', 'c', 'd'};
    EXPECT_EQ(CollectionUtils::GetRandomElement(letters, &random), 'c');
    EXPECT_EQ(random.intBounds, (std::vector<std::pair<int, int>>{{0, 4}}));

    std::vector<int> empty;
    std::array<int, 0> none{};
    EXPECT_THROW(CollectionUtils::GetRandomElement(empty, &random), std::out_of_range);
    // The empty check also holds on the path without a generator.
    EXPECT_THROW(CollectionUtils::GetRandomElement(none), std::out_of_range);
}

TEST(CollectionUtilsTest, WithoutAGeneratorTheEngineSharedOneIsUsed) {
    engine::Random::InitState(77);
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    CollectionUtils::ShuffleUsingFisherYates(a);
    // Seeding again replays the shared sequence, so the second shuffle has to repeat the first.
    engine::Random::InitState(77);
    std::vector<int> b{1, 2, 3, 4, 5, 6, 7, 8, 9};
    CollectionUtils::ShuffleUsingFisherYates(b);
    EXPECT_EQ(a, b);
    // Equal results alone would also come from a shuffle that ignored the shared generator. Its
    // state having moved on from a fresh seed of 77 proves that it was drawn from.
    EXPECT_NE(engine::Random::GetState(), engine::RandomGenerator(77).GetState());
}

TEST(CollectionUtilsTest, CopyArrayIsShallowAndKeepsNone) {
    // A missing array stays missing and does not turn into an empty one.
    EXPECT_FALSE(CollectionUtils::CopyArray(std::optional<std::vector<int>>{}).has_value());
    auto shared = std::make_shared<int>(4);
    std::optional<std::vector<std::shared_ptr<int>>> source{{shared}};
    auto copy = CollectionUtils::CopyArray(source);
    ASSERT_TRUE(copy.has_value());
    // Only the pointer is copied, so both arrays share the same int and a change through one shows
    // in the other.
    EXPECT_EQ(copy->front(), shared);
}

TEST(RandomUtilsTest, GivenGeneratorDrawsFollowTheirFormulas) {
    ScriptedRandom random({0.25, 0.5, 0.999999999999}, {6});
    EXPECT_FLOAT_EQ(RandomUtils::Value01(&random), 0.25f);
    // The second scripted draw, 0.5, gives 10 + 0.5 * (20 - 10) = 15.
    EXPECT_FLOAT_EQ(RandomUtils::Range(10.0f, 20.0f, &random), 15.0f);
    // Narrowing a draw just below 1 may touch the top; it never exceeds it.
    EXPECT_LE(RandomUtils::Range(0.0f, 1.0f, &random), 1.0f);
    // An integer draw is passed through as it comes, with both bounds handed to the generator
    // unchanged.
    EXPECT_EQ(RandomUtils::Range(5, 9, &random), 6);
    EXPECT_EQ(random.intBounds, (std::vector<std::pair<int, int>>{{5, 9}}));
}

TEST(RandomUtilsTest, EngineDrawsStayInTheirRanges) {
    for (int i = 0; i < 5000; ++i) {
        const float v = RandomUtils::Value01();
        ASSERT_GE(v, 0.0f);
        // Float draws may reach their upper end, while the integer draws below must stay under
        // theirs.
        ASSERT_LE(v, 1.0f);
        const float f = RandomUtils::Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const int n = RandomUtils::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
    }
}

}  // namespace
}  // namespace lexiburst
