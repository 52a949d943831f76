#pragma once

#include "foundation/commands/installable_command.h"

namespace lexiburst {

// The player's lives as the rest of the game reaches them.
struct PlayerLivesProgressionState {
    // Brings the saved lives in line with new game settings, each time a game
    // settings record is stored. The lives module installs the pass.
    struct ConfigSetPass : InstallableCommand<ConfigSetPass> {};
    static void UpdateLivesOnConfigSet() { ConfigSetPass::Execute(); }
};

}  // namespace lexiburst
