/*
 * Works out the price floor for a unit's next request from its base floor and its history of loads
 * and failures. OnLoaded and OnFailedToLoad move two counters, and CpmFloor turns one of them into
 * a price, depending on the settings.
 */
#include "sdk/ads/core/selection/cpm_floor_provider.h"

#include "engine/text/invariant_text.h"
#include "sdk/ads/core/selection/cpm_helper.h"
#include "sdk/ads/core/units/ad_unit.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

void LogInfo(const std::string& message) {
    if (const ILogHandler* info = Log::Logger()->Info()) info->Log(message);
}

// A provider may be made without a unit; the log line then just ends without its text.
std::string UnitText(const IAdUnit* unit) { return unit ? unit->ToString() : std::string(); }

}  // namespace

float CustomAdSlotLayoutCpmFloorProvider::CpmFloor() {
    // A waterfall takes precedence: when both are set, the range is ignored here, though its steps
    // are still counted below.
    if (settings.Waterfall) {
        cpmFloor = CpmHelper::CalculateWaterfallCpm(baseCpmFloor, waterfallLine, *settings.Waterfall);
        LogInfo("[BFNSDK][Ads][CpmFloorProvider] Waterfall cpm floor: line " + std::to_string(waterfallLine) + " -> " +
                engine::FormatInvariant(cpmFloor) + " " + UnitText(adUnit));
    } else if (settings.Range) {
        cpmFloor = CpmHelper::CalculateRangeCpm(baseCpmFloor, rangeAdjustmentSteps, *settings.Range);
        LogInfo("[BFNSDK][Ads][CpmFloorProvider] Range cpm floor: " + std::to_string(rangeAdjustmentSteps) + " -> " +
                engine::FormatInvariant(cpmFloor) + " " + UnitText(adUnit));
    } else {
        // With neither rule the base passes through unchanged, including a negative one, which
        // means no floor.
        cpmFloor = baseCpmFloor;
        LogInfo("[BFNSDK][Ads][CpmFloorProvider] Fixed cpm floor: " + engine::FormatInvariant(cpmFloor) + " " +
                UnitText(adUnit));
    }
    return cpmFloor;
}

void CustomAdSlotLayoutCpmFloorProvider::OnLoaded() {
    rangeAdjustmentSteps = CpmHelper::UpdateCpmRangeAdjustment(rangeAdjustmentSteps, 1, settings.Range);
    // A load sends the waterfall back to its first line, whereas the range moves by a single step.
    waterfallLine = 0;
}

void CustomAdSlotLayoutCpmFloorProvider::OnFailedToLoad() {
    rangeAdjustmentSteps = CpmHelper::UpdateCpmRangeAdjustment(rangeAdjustmentSteps, -1, settings.Range);
    if (!settings.Waterfall) {
        ++waterfallLine;
        return;
    }
    // Without lines there is no price to step to.
    const auto lines = static_cast<int>(settings.Waterfall->Lines.size());
    // Wraps after the last line: with 3 lines, failures go 0, 1, 2 and back to 0.
    if (lines > 0) waterfallLine = (waterfallLine + 1) % lines;
}

}  // namespace bfn
