#pragma once

#include "sdk/analytics/pipeline/analytics_context.h"

namespace lexiburst {

// Reports a change of the player's coins ("Currency_Transaction"): the
// context's amount, item, source and detail, the coin balance after the
// change, the active level and the round. Sends nothing before the host is
// up; a report that fails is logged and never undoes or stops the change.
struct SendCurrencyTransactionEventCmd {
    static void Execute(const bfn::AnalyticsContext& analyticsContext);
};

}  // namespace lexiburst
