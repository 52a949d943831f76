#pragma once

#include "foundation/commands/installable_command.h"

namespace lexiburst {

// The player-activity minute step. The player-activity module installs its
// work; until then a minute passes without effect.
struct PlayerActivityMinuteElapsedCmd : InstallableCommand<PlayerActivityMinuteElapsedCmd> {};

struct PlayerActivityProgressionState {
    static void OnMinuteElapsed() { PlayerActivityMinuteElapsedCmd::Execute(); }
};

}  // namespace lexiburst
