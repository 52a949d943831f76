#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"

namespace lexiburst {

// The host's analytics, where the game's send commands deliver; none before
// the host builder exists or has built its host.
std::shared_ptr<bfn::IAnalytics> HostAnalytics();

// The level the economy's reports name: the active level's number in its
// chapter, 0 when no chapter level is active.
int ReportedLevelNumber();

}  // namespace lexiburst
