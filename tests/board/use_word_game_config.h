#pragma once

#include <memory>

#include "foundation/config/game_settings_config_state.h"
#include "round/config/word_game_config_data_model.h"

namespace lexiburst::test {

// Puts a word-game record in force as the game settings would; nullptr
// unloads the settings.
void UseWordGameConfig(std::shared_ptr<WordGameConfigDataModel> config);

}  // namespace lexiburst::test
