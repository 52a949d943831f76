#pragma once

#include "foundation/config/meta_config_service.h"
#include "host_bridge/host/config_service_remote_config_data_ctrl.h"

namespace lexiburst {

class MetaRemoteConfigDataCtrl final
    : public ConfigServiceRemoteConfigDataCtrl<MetaConfigDataModel, &MetaConfigService::ConfigService> {};

}  // namespace lexiburst
