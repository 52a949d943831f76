#pragma once

#include "foundation/config/game_settings_config_service.h"
#include "host_bridge/host/config_service_remote_config_data_ctrl.h"

namespace lexiburst {

class GameSettingsRemoteConfigDataCtrl final
    : public ConfigServiceRemoteConfigDataCtrl<GameSettingsConfigDataModel, &GameSettingsConfigService::ConfigService> {};

}  // namespace lexiburst
