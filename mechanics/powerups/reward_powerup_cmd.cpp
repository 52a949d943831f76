#include "mechanics/powerups/reward_powerup_cmd.h"

#include <algorithm>

#include "host_bridge/analytics/send_item_transaction_event_cmd.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_events.h"
#include "mechanics/powerups/powerups_progression_service.h"

namespace lexiburst {

namespace {

bool IsEmpty(const AnalyticsContext& context) {
    return context.Item.empty() && context.Source.empty() && context.Detail.empty() && context.Amount == 0 &&
           context.Balance == 0;
}

void RequestSave() { PowerupsProgressionService::ProgressionService().MarkSaveDirty(); }

}  // namespace

void RewardPowerupCmd::Execute(const std::string& id, int amount, PowerupRewardSource source,
                               const AnalyticsContext& analyticsContext, bool canExceedMaxOwned) {
    if (!PowerupsConfigState::IsEnabled()) return;
    Execute(GetPowerupFromIdQry<>::Execute(id), amount, source, analyticsContext, canExceedMaxOwned);
}

void RewardPowerupCmd::Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup, int amount,
                               PowerupRewardSource source, const AnalyticsContext& analyticsContext,
                               bool canExceedMaxOwned) {
    if (!powerup || !PowerupsConfigState::IsEnabled()) return;
    const auto record = PowerupsProgressionState::GetPowerupSaveData(powerup->powerupID);
    if (!canExceedMaxOwned) amount = std::max(0, std::min(amount, powerup->maxOwnedAmount - record->amountOwned));
    record->amountOwned += amount;
    PowerupsEvents::RewardPowerupAdded.Raise(powerup->powerupID, amount, source);
    RequestSave();
    if (IsEmpty(analyticsContext)) return;
    AnalyticsContext context = analyticsContext.Clone();
    context.Item = powerup->powerupID;
    context.Balance = record->amountOwned;
    context.Amount = amount;
    SendItemTransactionEventCmd::Execute(context);
}

void RefundPowerupCmd::Execute(const std::string& id) {
    if (!PowerupsConfigState::IsEnabled()) return;
    PowerupsProgressionState::GetPowerupSaveData(id)->amountOwned += 1;
    PowerupsEvents::PowerupRefunded.Raise(id);
    RequestSave();
}

void RefundPowerupCmd::Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup) {
    if (powerup) Execute(powerup->powerupID);
}

}  // namespace lexiburst
