#pragma once

#include "foundation/utils/installable_command.h"

namespace lexiburst {

// Rebuilds the roadmap of mechanics from the game settings in force. The
// roadmap module installs the work.
struct RoadmapConfigSetCmd : InstallableCommand<RoadmapConfigSetCmd> {};

}  // namespace lexiburst
