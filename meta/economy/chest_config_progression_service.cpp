#include "meta/economy/chest_config_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"
#include "meta/economy/chest_constants.h"

namespace lexiburst {

template class ProgressionService<ChestProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
ProgressionService<ChestProgressionDataModel>* service = nullptr;

const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

}  // namespace

::lexiburst::ProgressionService<ChestProgressionDataModel>& ChestConfigProgressionService::ProgressionService() {
    (void)kReset;
    if (!service) {
        service = new ::lexiburst::ProgressionService<ChestProgressionDataModel>(
            std::string(ChestConstants::DataDirectoryPath), std::string(ChestConstants::ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<ChestProgressionDataModel>& ChestConfigProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

}  // namespace lexiburst
