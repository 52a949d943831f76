#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <type_traits>

#include "engine/json/json_fwd.h"
#include "wordgrid/letters/random_generator.h"
#include "foundation/random/weighted_choice.h"

namespace lexiburst {

// An authored value with a plain weight, for weighted random choices.
template <typename T>
class ValueProbabilityContainer {
public:
    virtual ~ValueProbabilityContainer() = default;
    virtual T Value() const = 0;

    float probability = 0.0f;

    // The chosen container, or nullptr for an empty list or when nothing
    // matches. Weights that are negative, NaN or infinite count as 0.
    template <std::ranges::forward_range Containers>
        requires std::derived_from<std::remove_cvref_t<std::ranges::range_reference_t<Containers>>,
                                   ValueProbabilityContainer<T>>
    static auto* GetRandomContainerFromWeightedProbabilities(Containers&& containers,
                                                             IRandomGenerator* random = nullptr) {
        return detail::ChooseWeighted(
            containers, [](const auto& container) { return container.probability; }, random);
    }

    // The chosen container's value, or T{} when none is chosen.
    template <std::ranges::forward_range Containers>
    static T GetRandomAmountFromWeightedProbabilities(Containers&& containers,
                                                      IRandomGenerator* random = nullptr) {
        const auto* chosen = GetRandomContainerFromWeightedProbabilities(containers, random);
        return chosen ? chosen->Value() : T{};
    }

protected:
    ValueProbabilityContainer() = default;
    ValueProbabilityContainer(const ValueProbabilityContainer&) = default;
    ValueProbabilityContainer& operator=(const ValueProbabilityContainer&) = default;
};

class IntProbabilityContainer : public ValueProbabilityContainer<int> {
public:
    IntProbabilityContainer() = default;
    IntProbabilityContainer(std::int32_t value_, float probability_) : value(value_) {
        probability = probability_;
    }

    int Value() const override { return value; }

    std::int32_t value = 0;

    static const engine::JsonFieldTable<IntProbabilityContainer>& JsonFields();
};

}  // namespace lexiburst
