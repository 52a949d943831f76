/*
 * Builds one item report from the caller's context, with the level number and round id looked up
 * during the call. A standard exception from the lookups or the send ends in the log.
 */
#include "host_bridge/analytics/send_item_transaction_event_cmd.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "host_bridge/analytics/host_analytics.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

void SendItemTransactionEventCmd::Execute(const bfn::AnalyticsContext& analyticsContext) {
    const auto analytics = HostAnalytics();
    if (!analytics) return;
    try {
        // The balance comes from the context, so the caller has to fill in the amount it wants
        // reported.
        analytics->SendWordGame_ItemTransactionEvent(
            bfn::AnalyticsContentData(), std::string("amount"), std::to_string(analyticsContext.Amount()),
            analyticsContext.Balance(), analyticsContext.Item(), analyticsContext.Source(), analyticsContext.Detail(),
            ReportedLevelNumber(), GetGameRoundIdQry::Execute());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SendItemTransactionEventCmd] -> ") + e.what());
    }
}

}  // namespace lexiburst
