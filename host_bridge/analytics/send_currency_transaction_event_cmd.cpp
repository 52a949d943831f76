/*
 * Builds one currency report from the caller's context plus the coin balance, level number and
 * round id, which are looked up during the call. Without a host it leaves before any of these
 * lookups, and a standard exception from them or from the send ends in the log.
 */
#include "host_bridge/analytics/send_currency_transaction_event_cmd.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "host_bridge/analytics/host_analytics.h"
#include "meta/economy/economy_constants.h"
#include "meta/economy/economy_progression_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

void SendCurrencyTransactionEventCmd::Execute(const bfn::AnalyticsContext& analyticsContext) {
    const auto analytics = HostAnalytics();
    if (!analytics) return;
    try {
        // The balance is read here, so the command has to run after the coins have changed to
        // report the new amount.
        analytics->SendWordGame_CurrencyTransactionEvent(
            bfn::AnalyticsContentData(), std::string("amount"), std::to_string(analyticsContext.Amount()),
            EconomyProgressionState::GetItemAmount(std::string(EconomyConstants::Currency_Coin)),
            analyticsContext.Item(), analyticsContext.Source(), analyticsContext.Detail(), ReportedLevelNumber(),
            GetGameRoundIdQry::Execute());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SendCurrencyTransactionEventCmd] -> ") + e.what());
    }
}

}  // namespace lexiburst
