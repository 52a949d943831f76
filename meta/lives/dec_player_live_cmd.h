#pragma once

#include "host_bridge/analytics/analytics_context.h"

namespace lexiburst {

// Spends one life, never going below none, and starts the refill countdown;
// nothing at all while infinite lives run. On application quit the save is
// written at once, else at the frame's end. The context goes out as the
// item transaction of the life.
struct DecPlayerLiveCmd {
    static void Execute(AnalyticsContext analyticsContext = {}, bool onApplicationQuit = false);
};

}  // namespace lexiburst
