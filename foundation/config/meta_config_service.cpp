/*
 * Makes the meta config service on first use, with SetMetaConfigCmd as the callback that receives
 * its records.
 */
#include "foundation/config/meta_config_service.h"

#include <string>

#include "host_bridge/host/set_meta_config_cmd.h"

namespace lexiburst {

template class PersistentConfigService<MetaConfigDataModel>;

PersistentConfigService<MetaConfigDataModel>& MetaConfigService::ConfigService() {
    if (!_configService) {
        // A reset destroys the service, so callers should not keep the returned reference across
        // one.
        _configService = std::make_unique<PersistentConfigService<MetaConfigDataModel>>(
            std::string(DirName), std::string(FileName), std::string(OfflineResourcesPath), &SetMetaConfigCmd::Execute);
    }
    return *_configService;
}

}  // namespace lexiburst
