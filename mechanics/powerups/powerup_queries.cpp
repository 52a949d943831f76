/*
 * Answers powerup lookups from the config and the saved progression; an absent config gives
 * nullopt, while a config with no powerup enabled gives an empty list.
 */
#include "mechanics/powerups/powerup_queries.h"

#include "mechanics/powerups/powerups_progression_service.h"

namespace lexiburst {

std::optional<PowerupList> GetActivePowerupsForGameplayQry::Execute() {
    if (!PowerupsConfigState::GetPowerupsData()) return std::nullopt;
    PowerupList active;
    for (const auto& powerup : PowerupsConfigState::GetAllPowerups())
        if (powerup && powerup->enabled) active.push_back(powerup);
    return active;
}

std::shared_ptr<PowerupSaveDataModel> GetPowerupProgressionFromIdQry::Execute(const std::string& id) {
    if (!PowerupsConfigState::IsEnabled()) return nullptr;
    // Asking creates a missing record, so this lookup can also request a save.
    return PowerupsProgressionState::GetPowerupSaveData(id);
}

}  // namespace lexiburst
