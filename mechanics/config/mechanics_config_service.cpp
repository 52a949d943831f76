/*
 * Creates the persistent store of the mechanics record on first use and connects it to the
 * commands that react to changes.
 */
#include "mechanics/config/mechanics_config_service.h"

#include <string>

#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/config/mechanics_constants.h"

namespace lexiburst {

// Supplies the one instantiation that the header's extern template declaration relies on; without
// it, linking fails.
template class PersistentConfigService<MechanicsConfigDataModel>;

PersistentConfigService<MechanicsConfigDataModel>& MechanicsConfigService::ConfigService() {
    // A reset empties the pointer and the next call builds a new service, so don't keep the
    // returned reference across a reset.
    if (!_configService) {
        _configService = std::make_unique<PersistentConfigService<MechanicsConfigDataModel>>(
            std::string(MechanicsConstants::DataDirectoryPath), std::string(MechanicsConstants::ConfigFileName),
            std::string(MechanicsConstants::OfflineResourcesPath), &SetMechanicsConfigCmd::Execute,
            [](const std::shared_ptr<MechanicsConfigDataModel>&) { MechanicsConfigModifiedCmd::Execute(); });
    }
    return *_configService;
}

}  // namespace lexiburst
