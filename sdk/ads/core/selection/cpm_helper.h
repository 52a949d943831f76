#pragma once

#include <optional>

#include "sdk/ads/core/ads_config.h"
#include "sdk/ads/core/selection/cpm_floor_settings.h"

namespace bfn {

// The price computations of CPM floors, in single precision as the
// configuration gives them.
struct CpmHelper {
    // Initial + Step x steps, clamped to the range. A range whose min lies
    // above its max is clamped to [min(min, max), max(min, max)].
    static float CalculateCpmRangeMultiplier(int adjustmentSteps, const CpmRange& range);
    static float CalculateRangeCpm(float cpm, int adjustmentSteps, const CpmRange& range);
    // The count moved by `step`, unless the multiplier would not change
    // (it sits at a bound); the count itself without a range.
    static int UpdateCpmRangeAdjustment(int currentSteps, int step, const std::optional<CpmRange>& range);
    // The price at `waterfallLine` (modulo the line count) of the lines
    // sorted high to low; the base itself for a waterfall without lines.
    static float CalculateWaterfallCpm(float cpm, int waterfallLine, const CpmWaterfall& waterfall);
    // 0 from the restriction's last check on; the decreasing floor before.
    static float CalculateNewcomersRestrictionCpm(const NewcomersCpmRestriction& restriction, int step);
    // Whether two floats differ by less than 0.000001 of the larger one (or
    // 8 of the smallest positive float).
    static bool Approximately(float a, float b);
};

}  // namespace bfn
