#include "mechanics/config/mechanics_config_service.h"

#include <string>

#include "mechanics/config/mechanics_config_state.h"

namespace lexiburst {

PersistentConfigService<MechanicsConfigDataModel>& MechanicsConfigService::ConfigService() {
    if (!_configService) {
        _configService = std::make_unique<PersistentConfigService<MechanicsConfigDataModel>>(
            std::string(DirName), std::string(FileName), std::string(OfflineResourcesPath), &SetMechanicsConfigCmd::Execute,
            [](const std::shared_ptr<MechanicsConfigDataModel>&) { MechanicsConfigModifiedCmd::Execute(); });
    }
    return *_configService;
}

}  // namespace lexiburst
