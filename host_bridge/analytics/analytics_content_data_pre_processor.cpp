/*
 * Replaces an event's content-data entry with the values inside it, editing the payload in place.
 */
#include "host_bridge/analytics/analytics_content_data_pre_processor.h"

#include <optional>
#include <utility>

#include "sdk/analytics/pipeline/analytics_event.h"

namespace lexiburst {

void AnalyticsContentDataPreProcessor::ProcessEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) return;
    bfn::AnalyticsDictionary& payload = analyticsEvent->Payload;
    const bfn::AnalyticsValue* stored = payload.Find(bfn::AnalyticsContentData::Key);
    if (!stored) return;
    // Taken out first: the entry itself must never reach a sink.
    std::optional<bfn::AnalyticsContentData> content;
    // Copied, because the Remove below takes away the entry that stored points to.
    if (const auto* data = stored->As<bfn::AnalyticsContentData>()) content = *data;
    payload.Remove(bfn::AnalyticsContentData::Key);
    if (!content || !content->contents) return;
    // With level 3 in the payload and level 7, coins 10 in the content, level stays 3 and coins 10
    // is added.
    for (const auto& [key, value] : *content->contents) payload.TryAdd(key, value);
}

}  // namespace lexiburst
