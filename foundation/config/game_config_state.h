#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "foundation/config/game_config_data_model.h"

namespace lexiburst {

// The game config in force for the run.
struct GameConfigState {
    static inline std::shared_ptr<GameConfigDataModel> Config;

    static void SetConfig(std::shared_ptr<GameConfigDataModel> config) { Config = std::move(config); }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Config = nullptr; });
};

}  // namespace lexiburst
