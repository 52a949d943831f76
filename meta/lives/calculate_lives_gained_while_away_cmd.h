#pragma once

#include "foundation/commands/installable_command.h"

namespace lexiburst {

// Adds the lives that refilled while the app was away and restarts the refill
// timer unless lives are full. The lives module installs the work.
struct CalculateLivesGainedWhileAwayCmd : InstallableCommand<CalculateLivesGainedWhileAwayCmd> {};

}  // namespace lexiburst
