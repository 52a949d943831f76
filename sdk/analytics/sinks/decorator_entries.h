#pragma once

#include <string>

#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_value.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Adds an entry a decorator owns. A key the event already holds keeps its
// value and is reported as a warning: failing here would drop the event
// from every sink, and the sender's value is the better one to keep.
inline void AddDecoratorEntry(const AnalyticsEvent& analyticsEvent, AnalyticsDictionary& entries,
                              const std::string& key, AnalyticsValue value, const ILogger<>& logger) {
    if (entries.TryAdd(key, std::move(value))) return;
    if (const ILogHandler* warning = logger.Warning())
        warning->Log("Event \"" + analyticsEvent.Name + "\" already holds \"" + key + "\"; its value is kept");
}

}  // namespace bfn
