#pragma once

#include "foundation/config/game_config_service.h"
#include "host_bridge/host/config_service_remote_config_data_ctrl.h"

namespace lexiburst {

class GameRemoteConfigDataCtrl final
    : public ConfigServiceRemoteConfigDataCtrl<GameConfigDataModel, &GameConfigService::ConfigService> {};

}  // namespace lexiburst
