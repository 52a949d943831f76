#pragma once

#include <span>

namespace lexiburst {

struct MathUtils {
    // (value - a) / (b - a); 0 when a and b are too close to divide by.
    static float InverseLerpUnclamped(float a, float b, float value);
    // (value - minValue) / (maxValue - minValue), unguarded.
    static float Normalize(float value, float minValue, float maxValue);
    // Linear interpolation between the closest ranks of the sorted values;
    // the percentile is clamped to [0, 1] (a NaN one counts as 0) and an
    // empty collection gives 0.
    static float Percentile(std::span<const float> values, float percentile);
    static float Percentile(std::span<const int> values, float percentile);
};

}  // namespace lexiburst
