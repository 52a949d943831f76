#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_value.h"

namespace bfn {

// One sent event, shared by every stage of the pipeline and every sink. A
// sink that finishes its work later copies what it needs while it is
// called: the milestone step renames this same object and delivers it again.
class AnalyticsEvent {
public:
    // As sent ("Game_End"); the milestone step overwrites it.
    std::string Name;
    // The routing keys; every stage walks them first to last.
    std::vector<std::string> Categories;
    // This event's own copy of the sink registry, installed before any
    // handler runs: a handler that removes entries or clears it keeps this
    // one event from those sinks, never touching the registry.
    HandlerRegistry<IAnalyticsSink> Sinks;
    // Descriptive entries: "argument_type", "argument_value", "screen_name",
    // "game_type" and what decorators add.
    AnalyticsDictionary Data;
    // The event's parameters.
    AnalyticsDictionary Payload;
};

// What the analytics event viewer keeps of a delivered event: its name as
// delivered and its categories and dictionaries, without its sinks.
struct AnalyticsEventProxy {
    AnalyticsEventProxy() = default;
    explicit AnalyticsEventProxy(const AnalyticsEvent& analyticsEvent)
        : Name(analyticsEvent.Name),
          Categories(analyticsEvent.Categories),
          Data(analyticsEvent.Data),
          Payload(analyticsEvent.Payload) {}

    std::string Name;
    std::vector<std::string> Categories;
    AnalyticsDictionary Data;
    AnalyticsDictionary Payload;
};

}  // namespace bfn
