/*
 * Takes a life from the shared progression record, saves, informs the listeners, starts the refill
 * timer and reports the transaction, in that order.
 */
#include "meta/lives/dec_player_live_cmd.h"

#include <algorithm>

#include "engine/core/log.h"
#include "host_bridge/analytics/send_item_transaction_event_cmd.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_timer_commands.h"

namespace lexiburst {

void DecPlayerLiveCmd::Execute(AnalyticsContext analyticsContext, bool onApplicationQuit) {
    if (HasInfiniteLivesQry::Execute()) {
        engine::Log::Info("Infinite lives prevented player life usage");
        return;
    }
    const auto& data = PlayerLivesProgressionService::ProgressionData();
    data->playerLives = std::max(0, data->playerLives - 1);
    data->OnLifeLost();
    auto& service = PlayerLivesProgressionService::ProgressionService();
    // A quitting app may not live to see a deferred save, so the write is forced here.
    if (onApplicationQuit)
        service.ForceSave();
    else
        service.MarkSaveDirty(false);
    PlayerLivesEvents::OnLivesChanged.Raise();
    PlayerLivesTimerCommands::StartTimer();
    // These three fields replace whatever the caller set; its Source and Detail go out as given.
    analyticsContext.Amount = -1;
    analyticsContext.Balance = data->playerLives;
    analyticsContext.Item = "life";
    SendItemTransactionEventCmd::Execute(analyticsContext);
}

}  // namespace lexiburst
