#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "mechanics/powerups/powerup_economy_data.h"
#include "meta/economy/level_economy_module_data_model.h"

namespace lexiburst {

// The economy config of the game config ("economyConfig").
struct EconomyConfigDataModel : BaseConfigDataModel {
    std::shared_ptr<LevelEconomyModuleDataModel> levelEconomyConfig;
    std::shared_ptr<PowerupEconomyModuleDataModel> powerupsEconomyConfig;

    static const engine::JsonFieldTable<EconomyConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
