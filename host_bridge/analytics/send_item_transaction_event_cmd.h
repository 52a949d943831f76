#pragma once

#include "sdk/analytics/pipeline/analytics_context.h"

namespace lexiburst {

// Reports that the player's stock of an item changed ("Item_Transaction"):
// the context's amount, balance, item, source and detail, with the active
// level. Sends nothing before the host is up.
struct SendItemTransactionEventCmd {
    static void Execute(const bfn::AnalyticsContext& analyticsContext);
};

}  // namespace lexiburst
