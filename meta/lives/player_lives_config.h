#pragma once

#include "foundation/config/enabled_config_json.h"
#include "foundation/config/game_settings_config_state.h"

namespace lexiburst {

// The lives section of the game settings in force, which stays the JSON
// that came until the lives module owns a record for it.
struct PlayerLivesConfig {
    // The game settings carry a lives section at all.
    static bool Exists() {
        const auto& settings = GameSettingsConfigState::GameSettingsConfig;
        return settings && settings->playerLivesConfig.is_object();
    }
    // Lives are spent and refilled only when the section switches them on.
    static bool Enabled() {
        const auto& settings = GameSettingsConfigState::GameSettingsConfig;
        return settings && IsEnabledConfigJson(settings->playerLivesConfig);
    }
};

}  // namespace lexiburst
