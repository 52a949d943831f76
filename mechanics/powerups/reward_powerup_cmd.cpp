/*
 * Adds to the owned stock, either as a reward or as a refund. The overload taking an id finds the
 * powerup and passes it to the other, which applies the cap, updates the record, raises the event,
 * requests a save and reports to analytics. A refund adds one and skips both cap and analytics.
 */
#include "mechanics/powerups/reward_powerup_cmd.h"

#include <algorithm>

#include "host_bridge/analytics/send_item_transaction_event_cmd.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_events.h"
#include "mechanics/powerups/powerups_progression_service.h"

namespace lexiburst {

namespace {

void RequestSave() { PowerupsProgressionService::ProgressionService().MarkSaveDirty(); }

}  // namespace

void RewardPowerupCmd::Execute(const std::string& id, int amount, PowerupRewardSource source,
                               const bfn::AnalyticsContext& analyticsContext, bool canExceedMaxOwned) {
    if (!PowerupsConfigState::IsEnabled()) return;
    Execute(GetPowerupFromIdQry<>::Execute(id), amount, source, analyticsContext, canExceedMaxOwned);
}

void RewardPowerupCmd::Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup, int amount,
                               PowerupRewardSource source, const bfn::AnalyticsContext& analyticsContext,
                               bool canExceedMaxOwned) {
    if (!powerup || !PowerupsConfigState::IsEnabled()) return;
    const auto record = PowerupsProgressionState::GetPowerupSaveData(powerup->powerupID);
    // The room left is the cap minus the stock. With a cap of 5 and 4 owned, a reward of 3 adds 1;
    // with 7 owned the room is -2, which max raises to 0.
    if (!canExceedMaxOwned) amount = std::max(0, std::min(amount, powerup->maxOwnedAmount - record->amountOwned));
    record->amountOwned += amount;
    // Raised after the stock has changed, so a listener that reads the record finds the new
    // amount.
    PowerupsEvents::RewardPowerupAdded.Raise(powerup->powerupID, amount, source);
    RequestSave();
    // An empty context turns off only the analytics; the stock, event and save request are already
    // done.
    if (analyticsContext.Empty()) return;
    bfn::AnalyticsContext context = analyticsContext.Clone();
    context.SetItem(powerup->powerupID);
    context.SetBalance(record->amountOwned);
    context.SetAmount(amount);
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
