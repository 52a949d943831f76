/*
 * Finds an event's milestones, compares its stored count with them and, on a match, renames the
 * event and sends it to the sinks again. The count is only read here, so it must already include
 * the current event.
 */
#include "sdk/analytics/pipeline/milestone_helper.h"

#include <algorithm>

#include "sdk/analytics/pipeline/analytics.h"

namespace bfn {

MilestoneHelper::MilestoneHelper(Analytics& analytics, std::shared_ptr<IAnalyticsProxy> proxy)
    : _analytics(analytics), _proxy(std::move(proxy)) {}

std::optional<std::vector<std::int32_t>> MilestoneHelper::GetMilestonesForEvent(const std::string& eventName) {
    if (!_serverMilestones && _proxy) {
        const auto config = _proxy->GetConfigData();
        if (config && config->AnalyticsMilestones()) _serverMilestones = *config->AnalyticsMilestones();
    }
    if (_serverMilestones) {
        // An empty list from the server also wins, which turns off that event's built-in
        // milestones.
        if (const auto* values = _serverMilestones->Find(eventName)) return *values;
    }
    if (const auto* values = _analytics.AttributeMilestones.Find(eventName)) return *values;
    return std::nullopt;
}

void MilestoneHelper::SendMilestoneEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    const auto milestones = GetMilestonesForEvent(analyticsEvent->Name);
    if (!milestones) return;
    std::int32_t count = 0;
    if (!_analytics.EventCounter()->TryGetEventCount(analyticsEvent->Name, count)) return;
    // Only an exact match fires: a count set from 9 straight to 11 passes a milestone of 10
    // silently.
    if (std::find(milestones->begin(), milestones->end(), count) == milestones->end()) return;
    const std::string countText = std::to_string(count);
    std::string name;
    if (const auto* format = _analytics.MilestoneFormats.Find(analyticsEvent->Name)) {
        name = *format;
        // Replaces every "{0}", resuming after the inserted digits: "Round_{0}_done" at 25 gives
        // "Round_25_done".
        for (std::size_t at = name.find("{0}"); at != std::string::npos; at = name.find("{0}", at + countText.size()))
            name.replace(at, 3, countText);
    } else {
        name = analyticsEvent->Name + "_" + countText;
    }
    // This changes the shared event itself, so the lookups by its original name have to come
    // before.
    analyticsEvent->Name = std::move(name);
    _analytics.SendToSinks(analyticsEvent);
}

}  // namespace bfn
