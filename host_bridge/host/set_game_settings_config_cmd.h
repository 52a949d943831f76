#pragma once

#include <memory>

#include "foundation/config/game_settings_config_data_model.h"

namespace lexiburst {

// Makes game settings current, then lets the local notifications, the
// player's lives and the roadmap follow them, in that order.
struct SetGameSettingsConfigCmd {
    static void Execute(std::shared_ptr<GameSettingsConfigDataModel> config);
};

}  // namespace lexiburst
