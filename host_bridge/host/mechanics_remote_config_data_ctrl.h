#pragma once

#include "host_bridge/host/config_service_remote_config_data_ctrl.h"
#include "mechanics/config/mechanics_config_service.h"

namespace lexiburst {

class MechanicsRemoteConfigDataCtrl final
    : public ConfigServiceRemoteConfigDataCtrl<MechanicsConfigDataModel, &MechanicsConfigService::ConfigService> {};

}  // namespace lexiburst
