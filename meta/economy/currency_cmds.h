#pragma once

#include <string>

#include "sdk/analytics/pipeline/analytics_context.h"

namespace lexiburst {

// Adds currency; for coins the context's item and amount are set and the
// coin transaction is sent (with the balance after the change).
struct AddCurrencyCmd {
    static void Execute(const std::string& currencyId, int currencyAmount, bfn::AnalyticsContext context = {});
};

// Spends currency without checking the balance, which may go below zero:
// callers compare the balance with the price first. During a level the
// amount also counts as spent in the round. For coins the context's amount
// becomes the negative spend; its item stays what the coins bought.
struct RemoveCurrencyCmd {
    static void Execute(const std::string& currencyId, int currencyAmount, bfn::AnalyticsContext context = {});
};

// Grants each configured initial balance once in the life of the save: the
// amount is set (not added to), with no CurrencyModified and no analytics.
// One save is asked for, whether or not anything was granted.
struct RewardInitialCurrencyBalancesCmd {
    static void Execute();
};

}  // namespace lexiburst
