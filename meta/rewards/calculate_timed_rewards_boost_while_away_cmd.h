#pragma once

#include "foundation/commands/installable_command.h"

namespace lexiburst {

// Ends a saved timed reward boost that ran out while the app was away, or
// restarts its countdown. The rewards module installs the work.
struct CalculateTimedRewardsBoostWhileAwayCmd : InstallableCommand<CalculateTimedRewardsBoostWhileAwayCmd> {};

}  // namespace lexiburst
