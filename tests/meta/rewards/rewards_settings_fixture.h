#pragma once

#include <memory>
#include <string>

#include "engine/json/json.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/game_settings_config_state.h"

namespace lexiburst::test {

// Puts game settings read from JSON in force, as remote configuration
// would.
inline void UseGameSettings(const std::string& json) {
    GameSettingsConfigState::SetConfig(std::make_shared<GameSettingsConfigDataModel>(
        engine::FromJson<GameSettingsConfigDataModel>(engine::ParseJson(json))));
}

}  // namespace lexiburst::test
