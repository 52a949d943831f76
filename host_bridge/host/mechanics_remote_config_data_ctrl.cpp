/*
 * Compiles the templates that carry MechanicsConfigDataModel here once; the header declares the
 * same four extern, so a change to one list has to be made in the other.
 */
#include "host_bridge/host/mechanics_remote_config_data_ctrl.h"

template class bfn::RemoteConfigDataSource<lexiburst::MechanicsConfigDataModel>;
template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::MechanicsConfigDataModel>;
template class lexiburst::RemoteConfigDataCtrl<lexiburst::MechanicsConfigDataModel>;
template class lexiburst::ConfigServiceRemoteConfigDataCtrl<lexiburst::MechanicsConfigDataModel, &lexiburst::MechanicsConfigService::ConfigService>;

namespace lexiburst {

MechanicsRemoteConfigDataCtrl::~MechanicsRemoteConfigDataCtrl() = default;

}  // namespace lexiburst
