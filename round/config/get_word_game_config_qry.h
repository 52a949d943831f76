#pragma once

#include <memory>

#include "round/config/word_game_config_data_model.h"

namespace lexiburst {

// The word-game tuning of the game settings in force.
struct GetWordGameConfigQry {
    // nullptr while no game settings are loaded, or when they carry none.
    static std::shared_ptr<WordGameConfigDataModel> Execute();
};

}  // namespace lexiburst
