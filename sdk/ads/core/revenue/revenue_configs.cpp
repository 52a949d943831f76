/*
 * Maps the remote-configuration keys of the revenue thresholds and the time frame to the fields
 * that the trackers and the preprocessor read.
 */
#include "sdk/ads/core/revenue/revenue_configs.h"

#include "engine/json/json.h"
#include "engine/math/decimal_json.h"

namespace bfn {

const engine::JsonFieldTable<RevenueThresholdConfig>& RevenueThresholdConfig::JsonFields() {
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid.
    static const auto table = engine::MakeJsonFields<RevenueThresholdConfig>(
        engine::JsonField("client_ad_revenue_threshold", &RevenueThresholdConfig::Threshold),
        engine::JsonField("ccrtcumulative_thresholds", &RevenueThresholdConfig::ThresholdSteps));
    return table;
}

const engine::JsonFieldTable<TimeFrameConfig>& TimeFrameConfig::JsonFields() {
    static const auto table = engine::MakeJsonFields<TimeFrameConfig>(
        engine::JsonField("client_ad_revenue_timeframe", &TimeFrameConfig::TimeFrameInHours));
    return table;
}

}  // namespace bfn
