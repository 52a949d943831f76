/*
 * Creates the game config service on first request and gives it SetGameConfigCmd::Execute as its
 * callback.
 */
#include "foundation/config/game_config_service.h"

#include <string>

#include "host_bridge/host/set_game_config_cmd.h"

namespace lexiburst {

// Pairs with the extern template declaration in the header: users of that header rely on this one
// instantiation to link.
template class PersistentConfigService<GameConfigDataModel>;

PersistentConfigService<GameConfigDataModel>& GameConfigService::ConfigService() {
    // Also true again after a registered reset has destroyed the service, so a reference obtained
    // before a reset must not be used after it.
    if (!_configService) {
        _configService = std::make_unique<PersistentConfigService<GameConfigDataModel>>(
            std::string(DirName), std::string(FileName), std::string(OfflineResourcesPath), &SetGameConfigCmd::Execute);
    }
    return *_configService;
}

}  // namespace lexiburst
