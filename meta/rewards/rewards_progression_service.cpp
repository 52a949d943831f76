#include "meta/rewards/rewards_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

template class ProgressionService<RewardsProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
::lexiburst::ProgressionService<RewardsProgressionDataModel>* service = nullptr;

const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

}  // namespace

::lexiburst::ProgressionService<RewardsProgressionDataModel>& RewardsProgressionService::ProgressionService() {
    (void)kReset;
    if (!service) {
        service = new ::lexiburst::ProgressionService<RewardsProgressionDataModel>(std::string(DataDirectoryPath),
                                                                                 std::string(ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<RewardsProgressionDataModel>& RewardsProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

}  // namespace lexiburst
