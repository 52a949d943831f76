#pragma once

#include <memory>

#include "sdk/ads/core/revenue/revenue_configs.h"
#include "sdk/ads/core/revenue/revenue_threshold_data.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/core/data/data_source.h"

namespace bfn {

// Keeps the install's running total of ad revenue and reports when it
// reaches the single threshold and each rung of the cumulative ladder.
//
// Until remote configuration holds a RevenueThresholdConfig the revenue is
// still added and saved, and only a ladder already frozen in the saved data
// is walked; the next impression after the record arrives evaluates it.
class RevenueThresholdTracker final : public IAnalyticsPostprocessor {
public:
    // Throws std::invalid_argument without either data source.
    RevenueThresholdTracker(std::shared_ptr<IAnalytics> analytics,
                            std::shared_ptr<IDataSource<RevenueThresholdConfig>> configDataSource,
                            std::shared_ptr<IMutableDataSource<RevenueThresholdData>> dataSource);

    void ProcessEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent, IAnalytics& analytics) override;

private:
    RevenueThresholdData& Data();
    std::shared_ptr<RevenueThresholdConfig> CurrentConfig();
    void Save();

    // Held weakly: the pipeline owns this tracker among its postprocessors.
    // The events go out through the pipeline handed to each call.
    std::weak_ptr<IAnalytics> _analytics;
    std::shared_ptr<IDataSource<RevenueThresholdConfig>> _configDataSource;
    std::shared_ptr<IMutableDataSource<RevenueThresholdData>> _dataSource;
    std::shared_ptr<RevenueThresholdData> _data;
};

}  // namespace bfn
