/*
 * Refuses a spend the balance cannot cover; otherwise it changes the balance, then the round's
 * tally, then raises the event, so handlers run after both.
 */
#include "meta/economy/remove_currency_cmd.h"

#include "engine/core/log.h"
#include "foundation/start_up/game_state.h"
#include "meta/economy/economy_progression_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

namespace {

void CountSpentInRound(int amount) {
    const auto mode = GameState::GetGameMode();
    // A spend in any other mode still lowers the balance but leaves the session's tally alone.
    if (mode != GameMode::Level && mode != GameMode::CustomLevel) return;
    auto [session, service] = GetLevelSessionProgressionEnsuredQry::Execute();
    session->coinsSpent += amount;
    if (service) service->MarkSaveDirty();
}

}  // namespace

void RemoveCurrencyCmd::Execute(const std::string& itemId, int amount, bfn::AnalyticsContext analyticsContext) {
    const int held = EconomyProgressionState::GetItemAmount(itemId);
    // Spending everything is allowed: with 50 held, 50 passes and 51 is refused.
    if (amount < 0 || amount > held) {
        engine::Log::Error("[RemoveCurrencyCmd] Cannot spend " + std::to_string(amount) + " " + itemId + " of " +
                           std::to_string(held));
        return;
    }
    EconomyProgressionState::ModifyItemAmount(itemId, -amount);
    CountSpentInRound(amount);
    CurrencyRemoved.Raise(itemId, amount, analyticsContext);
}

}  // namespace lexiburst
