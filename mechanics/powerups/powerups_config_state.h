#pragma once

#include <memory>
#include <vector>

#include "engine/core/reset_registry.h"
#include "mechanics/powerups/powerup_config_data_models.h"

namespace lexiburst {

// The powerups' settings in force, from the game config. Every powerup
// operation asks IsEnabled first. Main thread only.
struct PowerupsConfigState {
    static bool IsEnabled() { return _config && _config->enabled; }

    // Keeps the record and lists its powerups: board blast, find the word,
    // cross clear, each only when the record has it.
    static void SetConfig(std::shared_ptr<PowerupsConfigDataModel> config);

    static const std::shared_ptr<PowerupsConfigDataModel>& GetPowerupsData() { return _config; }
    static const std::vector<std::shared_ptr<BasePowerupConfigDataModel>>& GetAllPowerups() { return _powerups; }

private:
    static inline std::shared_ptr<PowerupsConfigDataModel> _config;
    static inline std::vector<std::shared_ptr<BasePowerupConfigDataModel>> _powerups;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _config.reset();
        _powerups.clear();
    });
};

}  // namespace lexiburst
