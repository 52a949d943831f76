/*
 * Sends the scene's three texts as a screen interaction event and logs a standard exception. Only
 * the screen name becomes absent when empty; the argument type and value are passed on as they
 * are, even when empty.
 */
#include "host_bridge/analytics/trigger_screen_interaction_event_ctrl.h"

#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "host_bridge/analytics/host_analytics.h"

namespace lexiburst {

void TriggerScreenInteractionEventCtrl::Trigger() {
    try {
        const auto analytics = HostAnalytics();
        if (!analytics) return;
        const std::optional<std::string> screen =
            screenName.empty() ? std::nullopt : std::optional<std::string>(screenName);
        analytics->SendWordGame_ScreenInteractionEvent(bfn::AnalyticsContentData(), screen, argumentType,
                                                       argumentValue);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[TriggerScreenInteractionEventCtrl] -> ") + e.what());
    }
}

}  // namespace lexiburst
