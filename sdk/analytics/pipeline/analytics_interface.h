#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/decimal.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_value.h"
#include "sdk/analytics/pipeline/event_catalogue.h"
#include "sdk/analytics/pipeline/event_counter.h"
#include "sdk/analytics/remote_config/remote_config_analytics.h"
#include "sdk/core/deep_links/deep_links_analytics.h"

namespace bfn {

// The one entry point of every analytics event. Handlers are added before
// Init; afterwards senders send. A send never fails towards its caller.
// Remote configuration's listener and deep links are handed the pipeline
// itself, through the narrowed views they need.
class IAnalytics : public IRemoteConfigAnalytics, public IDeepLinksAnalytics {
public:
    ~IAnalytics() override = default;

    // The process-wide event counter.
    virtual std::shared_ptr<IEventCounter> EventCounter() = 0;
    virtual void Init() = 0;
    virtual void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) = 0;
    // Each throws AlreadyInitializedException after Init.
    virtual void AddDecorators(const HandlerList<IAnalyticsDecorator>& decorators,
                               const std::vector<std::string>& eventCategories) = 0;
    virtual void AddSinks(const HandlerList<IAnalyticsSink>& sinks, const std::vector<std::string>& eventCategories) = 0;
    virtual void AddPreprocessors(const HandlerList<IAnalyticsPreprocessor>& preprocessors,
                                  const std::vector<std::string>& eventCategories) = 0;
    virtual void AddPostprocessors(const HandlerList<IAnalyticsPostprocessor>& postprocessors,
                                   const std::vector<std::string>& eventCategories) = 0;

    // The typed sends, one per row of event_catalogue.inc, in its order:
    // Send<Declaration>(parameters of the row). Each builds its event (the
    // row's categories and then "Global" unless listed; the row's constants
    // and then its reserved parameters in Data; every other parameter in
    // Payload, content data under "AnalyticsContentData"; an absent text
    // stays an absent value) and hands it to SendEvent.
#define ANALYTICS_EVENT(Declaration, name, categories, constants, parameters, milestones, servedBy) \
    void Send##Declaration(BFN_CATALOGUE_LIST(BFN_CATALOGUE_PARAMETER, parameters))              \
        BFN_CATALOGUE_SPECIFIER_##servedBy;
#include "sdk/analytics/pipeline/event_catalogue.inc"
#undef ANALYTICS_EVENT
};

}  // namespace bfn
