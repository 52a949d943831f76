#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace bfn {

class Analytics;
class AnalyticsEvent;

// Delivers an event once more under a milestone name when its running count
// hits one of its milestones: "Game_End" at its 10th is delivered again as
// "Game_End_10". The server's table wins per event name over the built-in
// one; it is asked for until the configuration has one, then kept for the run.
class MilestoneHelper {
public:
    MilestoneHelper(Analytics& analytics, std::shared_ptr<IAnalyticsProxy> proxy);

    // The pipeline's last step: renames the event and hands it to its sinks
    // again. No handler runs again and nothing is counted.
    void SendMilestoneEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent);
    std::optional<std::vector<std::int32_t>> GetMilestonesForEvent(const std::string& eventName);

private:
    Analytics& _analytics;
    std::shared_ptr<IAnalyticsProxy> _proxy;
    std::optional<AnalyticsMilestoneTable> _serverMilestones;
};

}  // namespace bfn
