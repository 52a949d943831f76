#pragma once

#include <memory>
#include <string_view>

#include "engine/core/reset_registry.h"
#include "foundation/config/game_config_data_model.h"
#include "foundation/config/persistent_config_service.h"

namespace lexiburst {

// Compiled once, in game_config_service.cpp.
extern template class PersistentConfigService<GameConfigDataModel>;

// Holds the GameConfigDataModel service for the whole run; the first touch makes it.
struct GameConfigService {
    static constexpr std::string_view DirName = "game";
    static constexpr std::string_view FileName = "game";
    static constexpr std::string_view OfflineResourcesPath = "Game";

    static PersistentConfigService<GameConfigDataModel>& ConfigService();

private:
    static inline std::unique_ptr<PersistentConfigService<GameConfigDataModel>> _configService;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _configService.reset(); });
};

}  // namespace lexiburst
