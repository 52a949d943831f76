/*
 * Compiles the templates for this record here, matching the extern declarations in the header, so
 * that its includers need not instantiate them.
 */
#include "host_bridge/host/game_remote_config_data_ctrl.h"

template class bfn::RemoteConfigDataSource<lexiburst::GameConfigDataModel>;
template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::GameConfigDataModel>;
template class lexiburst::RemoteConfigDataCtrl<lexiburst::GameConfigDataModel>;
template class lexiburst::ConfigServiceRemoteConfigDataCtrl<lexiburst::GameConfigDataModel, &lexiburst::GameConfigService::ConfigService>;

namespace lexiburst {

// Defined out of line for the same reason.
GameRemoteConfigDataCtrl::~GameRemoteConfigDataCtrl() = default;

}  // namespace lexiburst
