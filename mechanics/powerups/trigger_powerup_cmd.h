#pragma once

#include <string>

namespace lexiburst {

// Fires a powerup the player owns: it becomes the active powerup and
// TriggerPowerup is raised. Nothing while powerups are off or none is owned.
struct TriggerPowerupCmd {
    static void Execute(const std::string& id);
};

// Ends a powerup's use: a successful one spends one from the stock, a
// cancelled or failed one spends nothing. Then PowerupCompleted is raised.
struct PowerupCompletedCmd {
    static void Execute(const std::string& id, bool success);
};

}  // namespace lexiburst
