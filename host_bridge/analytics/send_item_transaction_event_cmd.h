#pragma once

#include "sdk/analytics/pipeline/analytics_context.h"

namespace lexiburst {

// Reports that the player's stock of an item changed ("Item_Transaction"):
// the context's amount, balance, item, source and detail, with the active
// level and the round. Sends nothing before the host is up; a report that
// fails is logged and never undoes or stops the change.
struct SendItemTransactionEventCmd {
    static void Execute(const bfn::AnalyticsContext& analyticsContext);
};

}  // namespace lexiburst
