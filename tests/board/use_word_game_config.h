#pragma once

#include <memory>

#include "foundation/config/game_settings_config_state.h"
#include "round/config/word_game_config_data_model.h"

namespace lexiburst::test {

// Puts a word-game record in force as the game settings would; nullptr
// unloads the settings.
inline void UseWordGameConfig(std::shared_ptr<WordGameConfigDataModel> config) {
    if (!config) {
        GameSettingsConfigState::SetConfig(nullptr);
        return;
    }
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->wordGameConfig = std::move(config);
    GameSettingsConfigState::SetConfig(std::move(settings));
}

}  // namespace lexiburst::test
