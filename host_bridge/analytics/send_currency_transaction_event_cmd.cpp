#include "host_bridge/analytics/send_currency_transaction_event_cmd.h"

#include <memory>
#include <string>

#include "host_bridge/host/host_builder.h"
#include "meta/economy/economy_constants.h"
#include "meta/economy/economy_progression_state.h"
#include "round/level/level_state.h"
#include "round/progression/level_progression_service.h"
#include "sdk/analytics/pipeline/analytics_event.h"

namespace lexiburst {

void SendCurrencyTransactionEventCmd::Execute(const bfn::AnalyticsContext& analyticsContext) {
    HostBuilder* builder = HostBuilder::Instance();
    const auto analytics = builder ? builder->Analytics() : nullptr;
    if (!analytics) return;
    auto event = std::make_shared<bfn::AnalyticsEvent>();
    event->Name = "Currency_Transaction";
    event->Categories = {"CoreEvent"};
    event->Data = {{"argument_type", "amount"}, {"argument_value", std::to_string(analyticsContext.Amount())}};
    event->Payload = {
        {"balance", EconomyProgressionState::GetItemAmount(std::string(EconomyConstants::Currency_Coin))},
        {"item", analyticsContext.Item()},
        {"source", analyticsContext.Source()},
        {"detail", analyticsContext.Detail()},
        {"level", LevelState::ActiveLevelIndex >= 0 ? LevelState::ActiveLevelIndex + 1 : 0},
        {"game_round_id", GetGameRoundIdQry::Execute()}};
    analytics->SendEvent(event);
}

}  // namespace lexiburst
