/*
 * Asks the current builder on each call and gives null without one; the level index is turned from
 * zero-based to one-based, so 0 gives 1 and -1 gives 0.
 */
#include "host_bridge/analytics/host_analytics.h"

#include "host_bridge/host/host_builder.h"
#include "round/level/level_state.h"

namespace lexiburst {

std::shared_ptr<bfn::IAnalytics> HostAnalytics() {
    HostBuilder* builder = HostBuilder::Instance();
    return builder ? builder->Analytics() : nullptr;
}

int ReportedLevelNumber() { return LevelState::ActiveLevelIndex >= 0 ? LevelState::ActiveLevelIndex + 1 : 0; }

}  // namespace lexiburst
