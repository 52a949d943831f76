#pragma once

#include "host_bridge/host/config_service_remote_config_data_ctrl.h"
#include "mechanics/config/mechanics_config_service.h"

// The way of this record from remote configuration into the game is compiled
// once, in mechanics_remote_config_data_ctrl.cpp.
extern template class bfn::RemoteConfigDataSource<lexiburst::MechanicsConfigDataModel>;
extern template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::MechanicsConfigDataModel>;
extern template class lexiburst::RemoteConfigDataCtrl<lexiburst::MechanicsConfigDataModel>;
extern template class lexiburst::ConfigServiceRemoteConfigDataCtrl<lexiburst::MechanicsConfigDataModel, &lexiburst::MechanicsConfigService::ConfigService>;

namespace lexiburst {

class MechanicsRemoteConfigDataCtrl final
    : public ConfigServiceRemoteConfigDataCtrl<MechanicsConfigDataModel, &MechanicsConfigService::ConfigService> {
public:
    ~MechanicsRemoteConfigDataCtrl() override;
};

}  // namespace lexiburst
