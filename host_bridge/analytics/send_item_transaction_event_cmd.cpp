#include "host_bridge/analytics/send_item_transaction_event_cmd.h"

#include <memory>
#include <string>

#include "host_bridge/host/host_builder.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "round/level/level_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

void SendItemTransactionEventCmd::Execute(const bfn::AnalyticsContext& analyticsContext) {
    HostBuilder* builder = HostBuilder::Instance();
    const auto analytics = builder ? builder->Analytics() : nullptr;
    if (!analytics) return;
    auto event = std::make_shared<bfn::AnalyticsEvent>();
    event->Name = "Item_Transaction";
    event->Categories = {"CoreEvent"};
    event->Data = {{"argument_type", "amount"}, {"argument_value", std::to_string(analyticsContext.Amount())}};
    event->Payload = {{"balance", analyticsContext.Balance()},
                      {"item", analyticsContext.Item()},
                      {"source", analyticsContext.Source()},
                      {"detail", analyticsContext.Detail()},
                      {"level", LevelState::ActiveLevelIndex >= 0 ? LevelState::ActiveLevelIndex + 1 : 0},
                      {"game_round_id", GetGameRoundIdQry::Execute()}};
    analytics->SendEvent(event);
}

}  // namespace lexiburst
