#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <type_traits>

#include "engine/math/animation_curve.h"
#include "wordgrid/letters/random_generator.h"
#include "foundation/random/weighted_choice.h"

namespace lexiburst {

// An authored value whose weight is read from a curve at a caller's input
// (for example how far a level has progressed), capped at
// maxCurveEvaluationValue.
template <typename T>
class ValueProbabilityCurveContainer {
public:
    virtual ~ValueProbabilityCurveContainer() = default;
    virtual T Value() const = 0;

    // Absent when no curve was authored.
    std::optional<engine::AnimationCurve> probability;
    std::int32_t maxCurveEvaluationValue = 0;

    // 0 without a curve. The generator is accepted for symmetry with the other
    // weighted helpers but not drawn from.
    float EvaluateProbability(float curveEvaluationValue, IRandomGenerator* random = nullptr) const {
        (void)random;
        if (!probability) return 0.0f;
        return probability->Evaluate(std::min(curveEvaluationValue, static_cast<float>(maxCurveEvaluationValue)));
    }

    // The chosen container's value, or T{} for an empty list or when nothing
    // matches. Weights that are negative, NaN or infinite count as 0.
    template <std::ranges::forward_range Containers>
        requires std::derived_from<std::remove_cvref_t<std::ranges::range_reference_t<Containers>>,
                                   ValueProbabilityCurveContainer<T>>
    static T GetRandomAmountFromWeightedProbabilities(Containers&& containers, float curveEvaluationValue,
                                                      IRandomGenerator* random = nullptr) {
        const auto* chosen = detail::ChooseWeighted(
            containers,
            [&](const auto& container) { return container.EvaluateProbability(curveEvaluationValue, random); },
            random);
        return chosen ? chosen->Value() : T{};
    }

protected:
    ValueProbabilityCurveContainer() = default;
    ValueProbabilityCurveContainer(const ValueProbabilityCurveContainer&) = default;
    ValueProbabilityCurveContainer& operator=(const ValueProbabilityCurveContainer&) = default;
};

class IntProbabilityCurveContainer : public ValueProbabilityCurveContainer<int> {
public:
    int Value() const override { return value; }

    std::int32_t value = 0;
};

}  // namespace lexiburst
