#pragma once

#include <memory>

#include "sdk/ads/core/revenue/revenue_configs.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Keeps "TimeFramed" events from every sink once the install is older than
// the configured hours. A missing TimeFrameConfig counts as 0 hours, like a
// missing key. Counting and postprocessing of the event still happen.
class TimeFramedEventsPreprocessor final : public IAnalyticsPreprocessor {
public:
    // Throws std::invalid_argument without the app information or the
    // data source.
    TimeFramedEventsPreprocessor(IDateTimeProvider& dateTimeProvider, std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                 std::shared_ptr<IDataSource<TimeFrameConfig>> configDataSource,
                                 std::shared_ptr<ILogger<>> logger);

    void ProcessEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

private:
    int TimeFrameInHours();

    IDateTimeProvider& _dateTimeProvider;
    std::shared_ptr<IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<IDataSource<TimeFrameConfig>> _configDataSource;
    std::shared_ptr<ILogger<>> _logger;
};

}  // namespace bfn
