/*
 * Turns a base CPM floor and a step count or line number into a price. The functions keep no
 * state, so callers hold the counts and pass them in.
 */
#include "sdk/ads/core/selection/cpm_helper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace bfn {

float CpmHelper::CalculateCpmRangeMultiplier(int adjustmentSteps, const CpmRange& range) {
    // std::clamp is undefined with low above high, hence the ordering. With Min 1, Initial 1, Max
    // 2 and Step 0.25, 3 steps give 1.75 and 5 steps give 2.
    const float low = std::min(range.Min, range.Max);
    const float high = std::max(range.Min, range.Max);
    return std::clamp(range.Initial + range.Step * static_cast<float>(adjustmentSteps), low, high);
}

float CpmHelper::CalculateRangeCpm(float cpm, int adjustmentSteps, const CpmRange& range) {
    return cpm * CalculateCpmRangeMultiplier(adjustmentSteps, range);
}

bool CpmHelper::Approximately(float a, float b) {
    // The absolute part keeps the tolerance above zero, so two zeros pass the strict comparison.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

int CpmHelper::UpdateCpmRangeAdjustment(int currentSteps, int step, const std::optional<CpmRange>& range) {
    if (!range) return currentSteps;
    const float current = CalculateCpmRangeMultiplier(currentSteps, *range);
    const float next = CalculateCpmRangeMultiplier(currentSteps + step, *range);
    // Holding the count at a bound lets the next opposite step take effect at once instead of
    // first working off surplus steps.
    return Approximately(current, next) ? currentSteps : currentSteps + step;
}

float CpmHelper::CalculateWaterfallCpm(float cpm, int waterfallLine, const CpmWaterfall& waterfall) {
    std::vector<float> prices;
    prices.reserve(waterfall.Lines.size());
    for (const WaterfallLine& line : waterfall.Lines) {
        if (line.Type == "fixed") prices.push_back(line.Value);
        else if (line.Type == "multiplier") prices.push_back(line.Value * cpm);
    }
    // No usable line leaves no price to pick: the fixed floor stands.
    if (prices.empty()) return cpm;
    std::stable_sort(prices.begin(), prices.end(), std::greater<float>());
    const int count = static_cast<int>(prices.size());
    const int index = ((waterfallLine % count) + count) % count;
    return prices[static_cast<std::size_t>(index)];
}

float CpmHelper::CalculateNewcomersRestrictionCpm(const NewcomersCpmRestriction& restriction, int step) {
    if (step >= restriction.AppliesForFirstNAdChecks) return 0.0f;
    const auto power = static_cast<float>(std::pow(static_cast<double>(restriction.MultiplierDecrease), step));
    // With InitialFloor 10, StaticDecrease 1 and MultiplierDecrease 0.5, step 2 gives (10 - 2) x
    // 0.25 = 2.
    const float price = (restriction.InitialFloor - restriction.StaticDecrease * static_cast<float>(step)) * power;
    return std::max(price, 0.0f);
}

}  // namespace bfn
