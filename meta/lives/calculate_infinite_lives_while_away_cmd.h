#pragma once

#include "foundation/commands/installable_command.h"

namespace lexiburst {

// Ends a saved infinite-lives period that ran out while the app was away, or
// restarts its countdown. The lives module installs the work.
struct CalculateInfiniteLivesWhileAwayCmd : InstallableCommand<CalculateInfiniteLivesWhileAwayCmd> {};

}  // namespace lexiburst
