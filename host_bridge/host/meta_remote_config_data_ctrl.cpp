/*
 * Gives the four templates for MetaConfigDataModel their single instantiation, matching the
 * header's extern declarations; without these lines, code that relies on those declarations would
 * fail to link.
 */
#include "host_bridge/host/meta_remote_config_data_ctrl.h"

template class bfn::RemoteConfigDataSource<lexiburst::MetaConfigDataModel>;
template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::MetaConfigDataModel>;
template class lexiburst::RemoteConfigDataCtrl<lexiburst::MetaConfigDataModel>;
template class lexiburst::ConfigServiceRemoteConfigDataCtrl<lexiburst::MetaConfigDataModel, &lexiburst::MetaConfigService::ConfigService>;

namespace lexiburst {

MetaRemoteConfigDataCtrl::~MetaRemoteConfigDataCtrl() = default;

}  // namespace lexiburst
