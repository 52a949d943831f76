/*
 * Strips absent values and empty strings from an event's payload; a text of blanks is not empty
 * and stays.
 */
#include "host_bridge/analytics/remove_empty_fields_decorator.h"

#include <string>
#include <vector>

#include "sdk/analytics/pipeline/analytics_event.h"

namespace lexiburst {

void RemoveEmptyFieldsDecorator::DecorateEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) return;
    // The keys are copied here and removed after the walk, since removing an entry during the loop
    // could invalidate the iteration.
    std::vector<std::string> empty;
    for (const auto& [key, value] : analyticsEvent->Payload) {
        const auto* text = value.As<std::string>();
        if (value.IsAbsent() || (text && text->empty())) empty.push_back(key);
    }
    for (const auto& key : empty) analyticsEvent->Payload.Remove(key);
}

}  // namespace lexiburst
