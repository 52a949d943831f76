/*
 * Holds a pair of whole numbers that compares by value and maps to JSON through a field table.
 */
#pragma once

#include <cstdint>

#include "engine/json/json_fields.h"

namespace lexiburst {

// Whole numbers from `min` to `max`, both inclusive.
struct IntRange {
    std::int32_t min = 0;
    std::int32_t max = 0;

    // The distance between the ends, not the count of values: 3 to 7 gives 4, though five numbers
    // lie in the range.
    std::int32_t GetRange() const { return max - min; }

    bool operator==(const IntRange&) const = default;

    static const engine::JsonFieldTable<IntRange>& JsonFields() {
        static const auto table = engine::MakeJsonFields<IntRange>(engine::JsonField("min", &IntRange::min),
                                                                   engine::JsonField("max", &IntRange::max));
        return table;
    }
};

}  // namespace lexiburst
