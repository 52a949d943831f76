/*
 * Changes the item's amount, then announces the grant to listeners.
 */
#include "meta/economy/add_currency_cmd.h"

#include "meta/economy/economy_progression_state.h"

namespace lexiburst {

void AddCurrencyCmd::Execute(const std::string& itemId, int amount, AnalyticsContext analyticsContext) {
    EconomyProgressionState::ModifyItemAmount(itemId, amount);
    if (itemId == "coins") {
        // Filled in on a by-value copy, so the caller's context stays as it was.
        analyticsContext.Item = itemId;
        analyticsContext.Amount = amount;
    }
    CurrencyAdded.Raise(itemId, amount, analyticsContext);
}

}  // namespace lexiburst
