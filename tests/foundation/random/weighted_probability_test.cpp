/*
 * Checks weighted choice among containers, with weights that are either fixed or read from a
 * curve. One fraction is drawn and multiplied by the total weight, and the first container whose
 * running sum reaches the result is taken. Scripted fractions pin the exact borders between
 * containers, and a long seeded run checks the proportions. An empty list makes no draw and gives
 * null or 0.
 */
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/random/tracked_random.h"
#include "foundation/random/value_probability_container.h"
#include "foundation/random/value_probability_curve_container.h"
#include "tests/foundation/json_test_helpers.h"
#include "tests/foundation/scripted_random.h"

namespace lexiburst {
namespace {

using test::ScriptedRandom;

std::vector<IntProbabilityContainer> Weights(const std::vector<float>& weights) {
    std::vector<IntProbabilityContainer> containers;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Numbering the values from 1 lets a result name its container's position and keeps 0 free
        // to mean that nothing was chosen.
        containers.emplace_back(static_cast<int>(i) + 1, weights[i]);  // values 1, 2, 3, ...
    }
    return containers;
}

// The value chosen when the draw (a fraction of the total) is `u`; 0 for none.
int ChooseWith(const std::vector<float>& weights, double u) {
    ScriptedRandom random({u});
    return ValueProbabilityContainer<int>::GetRandomAmountFromWeightedProbabilities(Weights(weights), &random);
}

TEST(WeightedProbabilityTest, TheDrawPicksTheFirstContainerWhoseRunningSumReachesIt) {
    struct Case {
        std::vector<float> weights;
        double u;  // r = u * total
        int expected;
    };
    // For weights 3, -1, 1 the negative one counts as 0, so the total is 4 and a draw of 0.9 gives
    // 3.6. The running sums are 3, 3 and 4, so the third is taken. A sum equal to the draw is
    // enough, which is why 0.25 of 1 + 3 still picks the first.
    const Case cases[] = {
        {{0, 0, 5}, 0.0, 1},            // r = 0 takes the first, even with weight 0
        {{0, 0, 5}, 0.5, 3},            // r = 2.5
        {{1, 3}, 0.25, 1},              // r = exactly 1: the first
        {{1, 3}, 0.2500001, 2},         // just above 1: the second
        {{1, 3}, 0.9999999, 2},         // near the top weight
        {{0, 0, 0}, 0.0, 1},            // all zero: always the first
        {{0, 0, 0}, 0.7, 1},
        {{2}, 0.9, 1},
        // Weights that cannot be chances count as 0 instead of dragging the
        // total down (which would leave the valid entries out of reach).
        {{-5, 1}, 0.5, 2},
        {{3, -1, 1}, 0.9, 3},
        {{std::nanf(""), 4}, 0.5, 2},
        {{std::numeric_limits<float>::infinity(), 4}, 0.5, 2},
        {{-1, -2}, 0.5, 1},             // nothing usable: like all zero
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseWith(c.weights, c.u), c.expected) << "u " << c.u << ", first weight " << c.weights[0];
    }
}

TEST(WeightedProbabilityTest, AnEmptyListGivesNoneWithoutADraw) {
    ScriptedRandom random;
    std::vector<IntProbabilityContainer> empty;
    EXPECT_EQ(ValueProbabilityContainer<int>::GetRandomContainerFromWeightedProbabilities(empty, &random), nullptr);
    // With no container to read, the amount is the default value of an int.
    EXPECT_EQ(ValueProbabilityContainer<int>::GetRandomAmountFromWeightedProbabilities(empty, &random), 0);
    EXPECT_EQ(random.doubleDraws, 0);
}

TEST(WeightedProbabilityTest, TheChosenContainerIsTheListsOwnElement) {
    ScriptedRandom random({0.9});
    auto containers = Weights({1, 1});
    auto* chosen = ValueProbabilityContainer<int>::GetRandomContainerFromWeightedProbabilities(containers, &random);
    // The pointer refers into the caller's vector rather than to a copy, so it holds only while
    // that vector keeps its elements in place.
    EXPECT_EQ(chosen, &containers[1]);
}

TEST(WeightedProbabilityTest, ChoicesFollowTheWeightsOverManyDraws) {
    TrackedRandom random(2024);
    const auto containers = Weights({1, 0, 3});
    std::map<int, int> counts;
    for (int i = 0; i < 8000; ++i) {
        ++counts[ValueProbabilityContainer<int>::GetRandomAmountFromWeightedProbabilities(containers, &random)];
    }
    // A weight of 0 behind another container adds nothing to the running sum. Any draw it could
    // reach has already been met by the one before, so it is never chosen.
    EXPECT_EQ(counts.count(2), 0u);
    // Weights 1 and 3 out of 4 give 0.25 and 0.75. At 8000 draws the standard deviation is about
    // 0.005, so the tolerance of 0.03 leaves ample room.
    EXPECT_NEAR(counts[1] / 8000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[3] / 8000.0, 0.75, 0.03);
}

// An absent curve stands for a weight of 0, and the cap is the highest input at which the curve is
// read.
IntProbabilityCurveContainer CurveContainer(int value, std::optional<engine::AnimationCurve> curve, int cap) {
    IntProbabilityCurveContainer container;
    container.value = value;
    container.probability = std::move(curve);
    container.maxCurveEvaluationValue = cap;
    return container;
}

TEST(WeightedProbabilityTest, CurveWeightsAreReadAtTheCappedInput) {
    // y = x, with keys at the inputs read so the values are exact.
    const engine::AnimationCurve rising({{0, 0, 1, 1}, {3, 3, 1, 1}, {4, 4, 1, 1}, {9, 9, 1, 1}});
    const auto noCurve = CurveContainer(1, std::nullopt, 10);
    const auto capped = CurveContainer(2, rising, 4);
    EXPECT_EQ(noCurve.EvaluateProbability(3.0f), 0.0f);
    EXPECT_EQ(capped.EvaluateProbability(3.0f), 3.0f);
    // Input 9 is cut to the cap of 4 before the curve is read, so the weight is 4 and not 9.
    EXPECT_EQ(capped.EvaluateProbability(9.0f), 4.0f);

    // Weights at input 9: 0 (no curve), 4 (capped), 9.
    const std::vector<IntProbabilityCurveContainer> containers{noCurve, capped, CurveContainer(3, rising, 100)};
    struct Case {
        double u;
        int expected;
    };
    // The total is 13. A draw of 0.3 gives 3.9 and 4/13 gives 4, both within the second
    // container's sum of 4, while 0.31 gives 4.03 and falls to the third. At 0 the first is taken
    // despite its weight of 0.
    for (const Case c : {Case{0.0, 1}, Case{0.3, 2}, Case{4.0 / 13.0, 2}, Case{0.31, 3}, Case{0.99, 3}}) {
        ScriptedRandom random({c.u});
        EXPECT_EQ(IntProbabilityCurveContainer::GetRandomAmountFromWeightedProbabilities(containers, 9.0f, &random),
                  c.expected)
            << "u " << c.u;
    }

    ScriptedRandom unused;
    EXPECT_EQ(IntProbabilityCurveContainer::GetRandomAmountFromWeightedProbabilities(
                  std::vector<IntProbabilityCurveContainer>{}, 1.0f, &unused),
              0);
    EXPECT_EQ(unused.doubleDraws, 0);
}

TEST(WeightedProbabilityTest, ContainersReadAndWriteTheirFields) {
    const auto container = test::ReadJson<IntProbabilityContainer>(R"({"value": 7})");
    EXPECT_EQ(container.value, 7);
    // A missing probability is read as 0, so such an entry adds nothing to the total.
    EXPECT_EQ(container.probability, 0.0f);
    // Pins the order in the text, where the probability comes before the value although the
    // constructor takes them the other way round.
    EXPECT_EQ(test::WriteJson(IntProbabilityContainer(2, 0.5f)), R"({"probability":0.5,"value":2})");
}

}  // namespace
}  // namespace lexiburst
