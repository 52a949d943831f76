/*
 * Hands the fields of a prepared start event to the host's analytics one by one. The host lookup
 * and the send share one try block, so a standard exception from either is logged and the caller
 * carries on.
 */
#include "host_bridge/analytics/send_game_start_event.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "host_bridge/analytics/host_analytics.h"

namespace lexiburst {

void SendGameStartEvent::Execute(const WordGame_GameStartEvent& gameStartEvent) {
    try {
        // Written before the host check, so this line in the log does not prove that an event was
        // sent.
        engine::Log::Info("[LX-293][SendGameStartEvent]");
        const auto analytics = HostAnalytics();
        if (!analytics) return;
        analytics->SendWordGame_GameStartEvent(gameStartEvent.analyticsContentData, gameStartEvent.chapter_set_id,
                                               gameStartEvent.level_bank_id, gameStartEvent.level_id,
                                               gameStartEvent.level, gameStartEvent.game_round_id,
                                               gameStartEvent.game_round_ordinal);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LX-293][SendGameStartEvent] -> ") + e.what());
    }
}

}  // namespace lexiburst
