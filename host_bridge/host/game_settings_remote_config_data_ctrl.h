#pragma once

#include "foundation/config/game_settings_config_service.h"
#include "host_bridge/host/config_service_remote_config_data_ctrl.h"

// The way of this record from remote configuration into the game is compiled
// once, in game_settings_remote_config_data_ctrl.cpp.
extern template class bfn::RemoteConfigDataSource<lexiburst::GameSettingsConfigDataModel>;
extern template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::GameSettingsConfigDataModel>;
extern template class lexiburst::RemoteConfigDataCtrl<lexiburst::GameSettingsConfigDataModel>;
extern template class lexiburst::ConfigServiceRemoteConfigDataCtrl<lexiburst::GameSettingsConfigDataModel, &lexiburst::GameSettingsConfigService::ConfigService>;

namespace lexiburst {

class GameSettingsRemoteConfigDataCtrl final
    : public ConfigServiceRemoteConfigDataCtrl<GameSettingsConfigDataModel, &GameSettingsConfigService::ConfigService> {
public:
    ~GameSettingsRemoteConfigDataCtrl() override;
};

}  // namespace lexiburst
