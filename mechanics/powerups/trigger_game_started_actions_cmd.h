#pragma once

#include <memory>
#include <string>

#include "mechanics/powerups/powerup_config_data_models.h"

namespace lexiburst {

// Unlocks a locked powerup; once only.
struct UnlockPowerupCmd {
    static void Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup);
    static void Execute(const std::string& id);
};

// Unlocks, with their grant (capped), the locked powerups whose unlock
// level is reached: the level started counts from 1, so the level numbered
// `totalUnlockLevel` unlocks it.
struct TriggerPowerupsUnlockingCmd {
    static void Execute(int levelOffset);
};

// What a level start does for the powerups: it unlocks those the level earns.
struct TriggerGameStartedActionsCmd {
    static void Execute();
};

// Restores the powerups' limited abilities.
struct RestorePowerupsAbilitiesCmd {
    // A new day: rewarded videos for powerups may be watched again.
    static void Daily();
};

}  // namespace lexiburst
