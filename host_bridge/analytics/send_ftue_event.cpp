/*
 * Passes the step's text on as a user funnel event; the host lookup is inside the try too, so a
 * standard exception from it is logged like one from the send.
 */
#include "host_bridge/analytics/send_ftue_event.h"

#include <exception>

#include "engine/core/log.h"
#include "host_bridge/analytics/host_analytics.h"

namespace lexiburst {

void SendFtueEvent::Execute(const std::string& argumentValue) {
    try {
        const auto analytics = HostAnalytics();
        if (!analytics) return;
        analytics->SendWordGame_UserFunnelEvent(bfn::AnalyticsContentData(), argumentValue);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[SendFtueEvent] -> ") + error.what());
    }
}

}  // namespace lexiburst
