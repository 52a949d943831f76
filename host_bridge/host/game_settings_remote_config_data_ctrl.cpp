/*
 * Instantiates the templates that carry the settings record, the counterpart of the header's
 * extern declarations, so that including files link to this one copy.
 */
#include "host_bridge/host/game_settings_remote_config_data_ctrl.h"

template class bfn::RemoteConfigDataSource<lexiburst::GameSettingsConfigDataModel>;
template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::GameSettingsConfigDataModel>;
template class lexiburst::RemoteConfigDataCtrl<lexiburst::GameSettingsConfigDataModel>;
template class lexiburst::ConfigServiceRemoteConfigDataCtrl<lexiburst::GameSettingsConfigDataModel, &lexiburst::GameSettingsConfigService::ConfigService>;

namespace lexiburst {

// Kept out of the header, so it too is compiled once.
GameSettingsRemoteConfigDataCtrl::~GameSettingsRemoteConfigDataCtrl() = default;

}  // namespace lexiburst
