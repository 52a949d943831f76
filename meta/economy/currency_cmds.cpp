/*
 * Changes currency balances and announces the change. Adding and removing both update the
 * progression state first, then raise CurrencyModified, then send the transaction for coins, so
 * listeners and analytics come after the change. The initial grant writes to the saved items
 * directly.
 */
#include "meta/economy/currency_cmds.h"

#include "foundation/start_up/game_state.h"
#include "host_bridge/analytics/send_currency_transaction_event_cmd.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_constants.h"
#include "meta/economy/economy_events.h"
#include "meta/economy/economy_progression_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

namespace {

bool IsCoins(const std::string& currencyId) { return currencyId == EconomyConstants::Currency_Coin; }

void CountSpentInRound(int amount) {
    const auto mode = GameState::GetGameMode();
    // Tested before the session is asked for, so spending in other modes touches neither the
    // session nor its save.
    if (mode != GameMode::Level && mode != GameMode::CustomLevel) return;
    auto [session, service] = GetLevelSessionProgressionEnsuredQry::Execute();
    if (session) session->coinsSpent += amount;
    if (service) service->MarkSaveDirty();
}

}  // namespace

void AddCurrencyCmd::Execute(const std::string& currencyId, int currencyAmount, bfn::AnalyticsContext context) {
    EconomyProgressionState::AddItem(currencyId, currencyAmount);
    EconomyEvents::CurrencyModified.Raise();
    if (!IsCoins(currencyId)) return;
    context.SetItem(currencyId);
    context.SetAmount(currencyAmount);
    SendCurrencyTransactionEventCmd::Execute(context);
}

void RemoveCurrencyCmd::Execute(const std::string& currencyId, int currencyAmount, bfn::AnalyticsContext context) {
    CountSpentInRound(currencyAmount);
    EconomyProgressionState::RemoveItem(currencyId, currencyAmount);
    EconomyEvents::CurrencyModified.Raise();
    if (!IsCoins(currencyId)) return;
    context.SetAmount(-currencyAmount);
    SendCurrencyTransactionEventCmd::Execute(context);
}

void RewardInitialCurrencyBalancesCmd::Execute() {
    const auto& economy = EconomyConfigState::GetEconomyData();
    if (!economy || !economy->enabled || economy->initialCurrencyBalances.empty()) return;
    for (const auto& balance : economy->initialCurrencyBalances) {
        if (!balance) continue;
        const auto item = EconomyProgressionState::GetItemSaveData(balance->itemId);
        // The flag decides, not the amount, so a player who has spent everything is not topped up
        // by a later call.
        if (item->rewardedInitialBalance) continue;
        item->rewardedInitialBalance = true;
        item->amount = balance->startingBalance;
        // The amount was written straight to the item, so its own event is raised here for
        // displays listening to it.
        item->AmountModified.Raise(item->amount);
    }
    EconomyProgressionState::MarkSaveDirty();
}

}  // namespace lexiburst
