#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "round/difficulty/dynamic_difficulty_config_data_model.h"

namespace lexiburst {

// The game settings record, with the sections read so far. The modules that
// own the other sections add them as they arrive.
struct GameSettingsConfigDataModel {
    std::shared_ptr<DynamicDifficultyConfigDataModel> dynamicDifficultyConfig;
};

// The game settings in force: set when remote configuration delivers them;
// nullptr until then.
struct GameSettingsConfigState {
    static inline std::shared_ptr<GameSettingsConfigDataModel> GameSettingsConfig;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { GameSettingsConfig.reset(); });
};

}  // namespace lexiburst
