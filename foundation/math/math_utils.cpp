/*
 * Turns values into ratios and picks percentiles. Both Percentile overloads copy their input into
 * a float vector, which leaves the caller's order alone, sort the copy with NanLastLess and share
 * PercentileOfSorted for the result.
 */
#include "foundation/math/math_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lexiburst {

namespace {

float PercentileOfSorted(const std::vector<float>& sorted, float percentile) {
    if (sorted.empty()) return 0.0f;
    // A NaN would pass through the comparisons of std::clamp and make the casts to an index
    // undefined.
    const float p = std::isnan(percentile) ? 0.0f : std::clamp(percentile, 0.0f, 1.0f);
    // For 10, 20, 30, 40 and percentile 0.5 the position is 1.5, so the result lies halfway
    // between 20 and 30, at 25.
    const float position = p * static_cast<float>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(position));
    const auto hi = static_cast<std::size_t>(std::ceil(position));
    // A whole position, such as that of a single value, needs no interpolation.
    if (lo == hi) return sorted[lo];
    const float fraction = std::clamp(position - static_cast<float>(lo), 0.0f, 1.0f);
    return sorted[lo] + fraction * (sorted[hi] - sorted[lo]);
}

// NaNs sort last: plain < is not an ordering once a NaN is present, and
// sorting with it is undefined.
bool NanLastLess(float a, float b) {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}

}  // namespace

float MathUtils::InverseLerpUnclamped(float a, float b, float value) {
    // Only a gap above the smallest positive float is divided by. A NaN in a or b fails the
    // comparison and gives 0 too.
    if (std::fabs(a - b) > std::numeric_limits<float>::denorm_min()) return (value - a) / (b - a);
    return 0.0f;
}

float MathUtils::Normalize(float value, float minValue, float maxValue) {
    return (value - minValue) / (maxValue - minValue);
}

float MathUtils::Percentile(std::span<const float> values, float percentile) {
    std::vector<float> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end(), NanLastLess);
    return PercentileOfSorted(sorted, percentile);
}

float MathUtils::Percentile(std::span<const int> values, float percentile) {
    std::vector<float> sorted;
    sorted.reserve(values.size());
    // Integers beyond 2^24 in size may be rounded to the nearest float.
    for (int v : values) sorted.push_back(static_cast<float>(v));
    std::sort(sorted.begin(), sorted.end(), NanLastLess);
    return PercentileOfSorted(sorted, percentile);
}

}  // namespace lexiburst
