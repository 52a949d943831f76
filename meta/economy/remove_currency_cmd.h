#pragma once

#include <string>

#include "host_bridge/analytics/analytics_context.h"

namespace lexiburst {

// Spends currency. During a level the amount also counts as spent in the
// round. A negative amount, or more than the player holds, spends nothing
// and says so in the log: callers check the balance before they offer a
// purchase.
struct RemoveCurrencyCmd {
    static void Execute(const std::string& itemId, int amount, AnalyticsContext analyticsContext = {});
};

}  // namespace lexiburst
