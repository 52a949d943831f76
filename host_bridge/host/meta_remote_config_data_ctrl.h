#pragma once

#include "foundation/config/meta_config_service.h"
#include "host_bridge/host/config_service_remote_config_data_ctrl.h"

// The way of this record from remote configuration into the game is compiled
// once, in meta_remote_config_data_ctrl.cpp.
extern template class bfn::RemoteConfigDataSource<lexiburst::MetaConfigDataModel>;
extern template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::MetaConfigDataModel>;
extern template class lexiburst::RemoteConfigDataCtrl<lexiburst::MetaConfigDataModel>;
extern template class lexiburst::ConfigServiceRemoteConfigDataCtrl<lexiburst::MetaConfigDataModel, &lexiburst::MetaConfigService::ConfigService>;

namespace lexiburst {

class MetaRemoteConfigDataCtrl final
    : public ConfigServiceRemoteConfigDataCtrl<MetaConfigDataModel, &MetaConfigService::ConfigService> {
public:
    ~MetaRemoteConfigDataCtrl() override;
};

}  // namespace lexiburst
