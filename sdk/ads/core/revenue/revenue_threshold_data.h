#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/decimal.h"

namespace bfn {

// What the revenue threshold tracker keeps across runs, in
// "AdsEvents/RevenueThresholdData.json".
class RevenueThresholdData final {
public:
    // "is_event_logged": the single threshold event went out.
    bool IsEventLogged = false;
    // "cumulative_revenue": every impression's revenue so far.
    engine::Decimal CumulativeRevenue;
    // "threshold_steps": the ladder in use, frozen at its first rung.
    std::optional<std::vector<engine::Decimal>> ThresholdSteps;
    // "reached_thresholds_count": rungs reached so far.
    std::int32_t ReachedThresholdsCount = 0;

    static const engine::JsonFieldTable<RevenueThresholdData>& JsonFields();
};

struct RevenueThresholdConstants {
    static constexpr const char* DirectoryName = "AdsEvents";
    static constexpr const char* FileName = "RevenueThresholdData.json";

    // The record of an install that has no file yet: empty, then filled from
    // the stored settings older versions kept.
    static std::shared_ptr<RevenueThresholdData> DefaultData();
    // Takes the four older stored settings over into `data`. A setting that
    // cannot be read is logged as an exception; what was taken over before
    // it stays.
    static void MigrateFromPlatform(RevenueThresholdData& data);
};

}  // namespace bfn
