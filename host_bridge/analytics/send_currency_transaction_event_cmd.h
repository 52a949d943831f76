#pragma once

#include "sdk/analytics/pipeline/analytics_context.h"

namespace lexiburst {

// Reports a change of the player's coins ("Currency_Transaction"): the
// context's amount, item, source and detail, the coin balance after the
// change and the active level. Sends nothing before the host is up.
struct SendCurrencyTransactionEventCmd {
    static void Execute(const bfn::AnalyticsContext& analyticsContext);
};

}  // namespace lexiburst
