#pragma once

#include <memory>

#include "foundation/config/game_config_data_model.h"

namespace lexiburst {

// Makes a game config current, then hands the powerups and the economy their
// sections, in that order.
struct SetGameConfigCmd {
    static void Execute(std::shared_ptr<GameConfigDataModel> config);
};

}  // namespace lexiburst
