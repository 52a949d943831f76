/*
 * Adds common facts about the app, the time, the network and the session to the Data of an event
 * passing through the pipeline.
 */
#include "sdk/analytics/sinks/analytics_tracker_decorator.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/net/network_reachability.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/decorator_entries.h"

namespace bfn {

AnalyticsTrackerDecorator::AnalyticsTrackerDecorator(std::shared_ptr<IAnalyticsProxy> proxy)
    : _proxy(std::move(proxy)),
      _logger(AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger<AnalyticsTrackerDecorator>(*LoggerFactory::Default())) {
    // Tests the member, since the parameter has been moved from; DecorateEvent can then use the
    // proxy without a check.
    if (!_proxy) throw std::invalid_argument("AnalyticsTrackerDecorator needs a proxy");
}

void AnalyticsTrackerDecorator::DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) throw std::invalid_argument("An analytics event is null");
    AnalyticsEvent& event = *analyticsEvent;
    AddDecoratorEntry(event, event.Data, "app_version", engine::Application::version, *_logger);
    // The time is that of decoration, so an event that waits in a queue afterwards keeps it.
    AddDecoratorEntry(event, event.Data, "created_at", _proxy->GetDateTimeNowUtc().ToRoundTripString(), *_logger);
    AddDecoratorEntry(event, event.Data, "offline", !engine::PlatformReachability::IsInternetReachable(), *_logger);
    // Without session information the key is left out altogether, so a missing session cannot be
    // mistaken for session number 0.
    if (const auto sessionInfo = _proxy->GetSessionInfo())
        AddDecoratorEntry(event, event.Data, "session_number", sessionInfo->SessionNumber(), *_logger);
}

}  // namespace bfn
