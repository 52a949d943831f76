#pragma once

#include <cmath>
#include <ranges>
#include <type_traits>

#include "wordgrid/letters/random_generator.h"
#include "foundation/random/random_utils.h"

namespace lexiburst::detail {

// Authored weights that are negative, NaN or infinite mean nothing as a
// chance; they count as 0 so that they can neither swallow the total nor
// starve the valid entries.
inline float UsableWeight(float weight) {
    return std::isfinite(weight) && weight > 0.0f ? weight : 0.0f;
}

// One draw r in [0, total] over the summed weights, then the first entry whose
// running sum reaches r. Because the test is r <= sum, r = 0 picks the first
// entry even when its weight is 0. Returns nullptr for an empty range (no draw
// is made) or when rounding lets r pass the last sum.
template <std::ranges::forward_range Range, typename WeightOf>
auto* ChooseWeighted(Range& entries, WeightOf weightOf, IRandomGenerator* random) {
    using Entry = std::remove_reference_t<std::ranges::range_reference_t<Range>>;
    Entry* chosen = nullptr;
    if (std::ranges::empty(entries)) return chosen;
    float total = 0.0f;
    for (auto& entry : entries) total += UsableWeight(weightOf(entry));
    const float r = RandomUtils::Range(0.0f, total, random);
    float running = 0.0f;
    for (auto& entry : entries) {
        running += UsableWeight(weightOf(entry));
        if (r <= running) return &entry;
    }
    return chosen;
}

}  // namespace lexiburst::detail
