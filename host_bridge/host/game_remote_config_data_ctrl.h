#pragma once

#include "foundation/config/game_config_service.h"
#include "host_bridge/host/config_service_remote_config_data_ctrl.h"

// The way of this record from remote configuration into the game is compiled
// once, in game_remote_config_data_ctrl.cpp.
extern template class bfn::RemoteConfigDataSource<lexiburst::GameConfigDataModel>;
extern template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::GameConfigDataModel>;
extern template class lexiburst::RemoteConfigDataCtrl<lexiburst::GameConfigDataModel>;
extern template class lexiburst::ConfigServiceRemoteConfigDataCtrl<lexiburst::GameConfigDataModel, &lexiburst::GameConfigService::ConfigService>;

namespace lexiburst {

class GameRemoteConfigDataCtrl final
    : public ConfigServiceRemoteConfigDataCtrl<GameConfigDataModel, &GameConfigService::ConfigService> {
public:
    ~GameRemoteConfigDataCtrl() override;
};

}  // namespace lexiburst
