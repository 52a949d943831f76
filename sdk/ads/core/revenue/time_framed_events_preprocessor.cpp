/*
 * Compares the install's age with the configured time frame for each event handed in, and empties
 * the event's sinks once the frame has passed. The event's category is not checked here, so the
 * caller decides which events come through.
 */
#include "sdk/ads/core/revenue/time_framed_events_preprocessor.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "sdk/analytics/pipeline/analytics_event.h"

namespace bfn {

TimeFramedEventsPreprocessor::TimeFramedEventsPreprocessor(IDateTimeProvider& dateTimeProvider,
                                                           std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                                           std::shared_ptr<IDataSource<TimeFrameConfig>> configDataSource,
                                                           std::shared_ptr<ILogger<>> logger)
    : _dateTimeProvider(dateTimeProvider),
      _appInfoProvider(std::move(appInfoProvider)),
      _configDataSource(std::move(configDataSource)),
      _logger(std::move(logger)) {
    if (!_appInfoProvider || !_configDataSource)
        throw std::invalid_argument("TimeFramedEventsPreprocessor needs the app information and its data source");
}

// Read anew for each event, so a configuration that arrives during the run applies from the next
// event on.
int TimeFramedEventsPreprocessor::TimeFrameInHours() {
    try {
        const auto config = _configDataSource->Load().Result;
        return config ? config->TimeFrameInHours : 0;
    } catch (const std::logic_error&) {
        // Remote configuration not up yet: no record so far.
        return 0;
    }
}

void TimeFramedEventsPreprocessor::ProcessEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    const auto age = _dateTimeProvider.UtcNow() - _appInfoProvider->InstallDate();
    // Fractional hours, so nothing is rounded before the comparison.
    const double hours = std::chrono::duration<double, std::ratio<3600>>(age).count();
    // The limit itself still counts as inside: with 24 hours, an age of 24.0 passes and 24.01 does
    // not. With 0, any positive age is too old, while an install date ahead of the clock gives a
    // negative age and passes.
    if (hours <= TimeFrameInHours()) return;
    if (_logger)
        if (const auto* verbose = _logger->Verbose())
            verbose->Log("Time frame ended, not sending event \"" + analyticsEvent->Name + "\"");
    analyticsEvent->Sinks.Clear();
}

}  // namespace bfn
