#pragma once

#include <memory>
#include <string_view>

#include "engine/core/reset_registry.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/persistent_config_service.h"

namespace lexiburst {

// Compiled once, in game_settings_config_service.cpp.
extern template class PersistentConfigService<GameSettingsConfigDataModel>;

// Holds the GameSettingsConfigDataModel service for the whole run; the first touch makes it.
struct GameSettingsConfigService {
    static constexpr std::string_view DirName = "gamesettings";
    static constexpr std::string_view FileName = "gamesettings";
    static constexpr std::string_view OfflineResourcesPath = "GameSettings";

    static PersistentConfigService<GameSettingsConfigDataModel>& ConfigService();

private:
    static inline std::unique_ptr<PersistentConfigService<GameSettingsConfigDataModel>> _configService;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _configService.reset(); });
};

}  // namespace lexiburst
