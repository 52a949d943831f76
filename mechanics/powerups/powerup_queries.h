#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerup_save_data_models.h"
#include "mechanics/powerups/powerups_config_state.h"

namespace lexiburst {

using PowerupList = std::vector<std::shared_ptr<BasePowerupConfigDataModel>>;

struct GetAllPowerupsQry {
    static PowerupList Execute() { return PowerupsConfigState::GetAllPowerups(); }
};

// The enabled powerups, in list order; none without a config.
struct GetActivePowerupsForGameplayQry {
    static std::optional<PowerupList> Execute();
};

// The first powerup with the id, as kind T; none when there is none or it
// is of another kind.
template <typename T = BasePowerupConfigDataModel>
struct GetPowerupFromIdQry {
    static std::shared_ptr<T> Execute(const std::string& id) {
        for (const auto& powerup : PowerupsConfigState::GetAllPowerups()) {
            if (powerup && powerup->powerupID == id) return std::dynamic_pointer_cast<T>(powerup);
        }
        return nullptr;
    }
};

// The id's save record while powerups are on, else none.
struct GetPowerupProgressionFromIdQry {
    static std::shared_ptr<PowerupSaveDataModel> Execute(const std::string& id);
};

struct GetConfirmationPopupEnabledForPowerupQry {
    static bool Execute(const BasePowerupConfigDataModel& powerup) { return powerup.confirmationPanelEnabled; }
};

}  // namespace lexiburst
