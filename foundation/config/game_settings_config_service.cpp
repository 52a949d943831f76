/*
 * Creates the settings config service on first request, with SetGameSettingsConfigCmd::Execute as
 * its callback, and returns that same object while it is held.
 */
#include "foundation/config/game_settings_config_service.h"

#include <string>

#include "host_bridge/host/set_game_settings_config_cmd.h"

namespace lexiburst {

// Explicit instantiation: the template's member code for this record type is generated in this
// source file.
template class PersistentConfigService<GameSettingsConfigDataModel>;

PersistentConfigService<GameSettingsConfigDataModel>& GameSettingsConfigService::ConfigService() {
    if (!_configService) {
        _configService = std::make_unique<PersistentConfigService<GameSettingsConfigDataModel>>(
            std::string(DirName), std::string(FileName), std::string(OfflineResourcesPath), &SetGameSettingsConfigCmd::Execute);
    }
    return *_configService;
}

}  // namespace lexiburst
