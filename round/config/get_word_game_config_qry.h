#pragma once

#include <memory>

#include "foundation/config/game_settings_config_state.h"
#include "round/config/word_game_config_data_model.h"

namespace lexiburst {

// The word-game tuning of the game settings in force.
struct GetWordGameConfigQry {
    // nullptr while no game settings are loaded, or when they carry none.
    static std::shared_ptr<WordGameConfigDataModel> Execute() {
        const auto& settings = GameSettingsConfigState::GameSettingsConfig;
        return settings ? settings->wordGameConfig : nullptr;
    }
};

}  // namespace lexiburst
