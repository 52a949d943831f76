#pragma once

#include "host_bridge/analytics/analytics_context.h"

namespace lexiburst {

// Adds lives up to the maximum; a life short of it starts a new full refill
// period. A context that was set is sent as an item transaction. Without a
// lives record there is no maximum to keep to: an error, and nothing changes.
struct AddPlayerLivesCmd {
    static void Execute(int livesToAdd, AnalyticsContext analyticsContext = {});
};

}  // namespace lexiburst
