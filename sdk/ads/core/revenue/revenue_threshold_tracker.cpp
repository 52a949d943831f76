/*
 * Adds each impression's revenue to a saved total, then checks that total against a single
 * threshold and a ladder of cumulative steps. The record is loaded on the first counted impression
 * and shared by later calls through _data. The total is saved before either check, so revenue is
 * kept even when there is no configuration.
 */
#include "sdk/ads/core/revenue/revenue_threshold_tracker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sdk/ads/core/revenue/impression_revenue.h"
#include "sdk/analytics/pipeline/analytics_interface.h"

namespace bfn {

RevenueThresholdTracker::RevenueThresholdTracker(std::shared_ptr<IAnalytics> analytics,
                                                 std::shared_ptr<IDataSource<RevenueThresholdConfig>> configDataSource,
                                                 std::shared_ptr<IMutableDataSource<RevenueThresholdData>> dataSource)
    : _analytics(analytics), _configDataSource(std::move(configDataSource)), _dataSource(std::move(dataSource)) {
    if (!_configDataSource || !_dataSource) throw std::invalid_argument("RevenueThresholdTracker needs its data sources");
}

// Loads once and then serves the cached record. Save writes that same pointer, so Data must have
// run before it.
RevenueThresholdData& RevenueThresholdTracker::Data() {
    if (!_data) {
        _data = _dataSource->Load().Result;
        // An unreadable file was already logged by its source; the total
        // starts over rather than every impression failing.
        if (!_data) _data = std::make_shared<RevenueThresholdData>();
    }
    return *_data;
}

std::shared_ptr<RevenueThresholdConfig> RevenueThresholdTracker::CurrentConfig() {
    try {
        return _configDataSource->Load().Result;
    } catch (const std::logic_error&) {
        // Remote configuration not up yet: no record so far.
        return nullptr;
    }
}

void RevenueThresholdTracker::Save() { _dataSource->Save(_data); }

void RevenueThresholdTracker::ProcessEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent, IAnalytics& analytics) {
    const auto impression = ImpressionRevenue::From(*analyticsEvent, true);
    if (!impression) return;
    RevenueThresholdData& data = Data();

    data.CumulativeRevenue += engine::Decimal::FromDouble(impression->Revenue);
    Save();

    const std::shared_ptr<RevenueThresholdConfig> config = CurrentConfig();
    if (config && !data.IsEventLogged && data.CumulativeRevenue >= config->Threshold) {
        // The flag is set and saved after the send; a run that ends between the two sends the
        // event again next time.
        analytics.SendRevenueThresholdEvent(data.CumulativeRevenue);
        data.IsEventLogged = true;
        Save();
    }

    // Saved steps win over the configured ones, so a later configuration change cannot move the
    // rungs of an install that has already reached one.
    const bool frozen = data.ThresholdSteps && !data.ThresholdSteps->empty();
    std::vector<engine::Decimal> steps;
    if (frozen)
        steps = *data.ThresholdSteps;
    else if (config && config->ThresholdSteps)
        steps = *config->ThresholdSteps;
    if (steps.empty()) return;

    // Past the end of the list the last step repeats, so the ladder has no top.
    const auto stepAt = [&steps](std::int64_t index) {
        return steps[static_cast<std::size_t>(std::min<std::int64_t>(index, static_cast<std::int64_t>(steps.size()) - 1))];
    };
    // A rung is the sum of all steps up to it. With steps 1 and 2, the rungs lie at 1, 3, 5, 7: a
    // count of 2 gives 1 + 2 + 2 = 5.
    engine::Decimal nextRung;
    for (std::int64_t i = 0; i <= data.ReachedThresholdsCount; ++i) nextRung += stepAt(i);
    if (data.CumulativeRevenue < nextRung) return;

    // One call climbs at most one rung, even if the total has passed several; the next impression
    // checks the following one.
    ++data.ReachedThresholdsCount;
    if (!frozen) data.ThresholdSteps = steps;
    Save();
    const engine::Decimal stepAmount = stepAt(data.ReachedThresholdsCount);
    analytics.SendCumulativeRevenueThresholdEvent(impression->Mediation, impression->Network, impression->AdUnit,
                                                  impression->AdFormat, impression->Revenue, "USD",
                                                  stepAmount.ToDouble());
}

}  // namespace bfn
