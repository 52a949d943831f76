#pragma once

#include "foundation/utils/installable_command.h"

namespace lexiburst {

// Checks whether the level is won or lost after a played word or a clear,
// and starts the level end when it is. The round flow installs the work.
struct CheckLevelEndConditionsCmd : InstallableCommand<CheckLevelEndConditionsCmd> {};

}  // namespace lexiburst
