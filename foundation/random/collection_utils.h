#pragma once

#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "wordgrid/letters/random_generator.h"
#include "foundation/random/random_utils.h"

namespace lexiburst {

// Random picks and shuffles over lists and arrays (any random-access range:
// std::vector, std::array, std::span).
struct CollectionUtils {
    template <typename T>
    static std::optional<std::vector<T>> CopyArray(const std::optional<std::vector<T>>& source) {
        return source;
    }

    // Throws std::out_of_range for an empty range: callers guarantee an element.
    template <std::ranges::random_access_range Range>
    static decltype(auto) GetRandomElement(Range&& range, IRandomGenerator* random = nullptr) {
        const int count = CountOf(range);
        if (count == 0) throw std::out_of_range("GetRandomElement: the collection is empty");
        const int index = RandomUtils::Range(0, count, random);
        return std::ranges::begin(range)[index];
    }

    // Fisher-Yates from the end: exactly count - 1 draws, with the bounds
    // count, count - 1, ..., 2; ranges of 0 or 1 element take no draw.
    template <std::ranges::random_access_range Range>
    static void ShuffleUsingFisherYates(Range&& range, IRandomGenerator* random = nullptr) {
        auto first = std::ranges::begin(range);
        int n = CountOf(range);
        while (n > 1) {
            const int k = RandomUtils::Range(0, n, random);
            --n;
            std::ranges::iter_swap(first + k, first + n);
        }
    }

private:
    template <typename Range>
    static int CountOf(const Range& range) {
        const auto size = std::ranges::distance(range);
        if (size > static_cast<decltype(size)>(std::numeric_limits<int>::max())) {
            throw std::out_of_range("collection too large for random indexing: " + std::to_string(size));
        }
        return static_cast<int>(size);
    }
};

}  // namespace lexiburst
