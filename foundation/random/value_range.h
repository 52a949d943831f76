#pragma once

#include <cstdint>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// An authored pair of bounds. The order is not checked: a reversed range has
// a negative span.
template <typename T>
class ValueRange {
public:
    virtual ~ValueRange() = default;
    virtual T GetRange() const = 0;

    T min{};
    T max{};

protected:
    ValueRange() = default;
    ValueRange(T min_, T max_) : min(min_), max(max_) {}
    ValueRange(const ValueRange&) = default;
    ValueRange& operator=(const ValueRange&) = default;
};

class IntRange : public ValueRange<std::int32_t> {
public:
    IntRange() = default;
    IntRange(std::int32_t min_, std::int32_t max_) : ValueRange(min_, max_) {}
    // Wraps like 32-bit arithmetic instead of overflowing for extreme bounds.
    std::int32_t GetRange() const override {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    }
    bool operator==(const IntRange& other) const { return min == other.min && max == other.max; }

    static const engine::JsonFieldTable<IntRange>& JsonFields();
};

class FloatRange : public ValueRange<float> {
public:
    FloatRange() = default;
    FloatRange(float min_, float max_) : ValueRange(min_, max_) {}
    float GetRange() const override { return max - min; }

    static const engine::JsonFieldTable<FloatRange>& JsonFields();
};

}  // namespace lexiburst
