/*
 * Keeps one shared game-settings record in static storage; it starts out null, and a callback
 * registered during static initialisation sets it back to null on a reset.
 */
#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "foundation/config/game_settings_config_data_model.h"

namespace lexiburst {

// The game settings in force for the run.
struct GameSettingsConfigState {
    static inline std::shared_ptr<GameSettingsConfigDataModel> GameSettingsConfig;

    static void SetConfig(std::shared_ptr<GameSettingsConfigDataModel> config) { GameSettingsConfig = std::move(config); }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { GameSettingsConfig = nullptr; });
};

}  // namespace lexiburst
