#include "leaderboards_shop/shop/game/ads_enabled_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

template class ProgressionService<AdsEnabledDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
::lexiburst::ProgressionService<AdsEnabledDataModel>* service = nullptr;

const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

}  // namespace

::lexiburst::ProgressionService<AdsEnabledDataModel>& AdsEnabledProgressionService::ProgressionService() {
    (void)kReset;
    if (!service) {
        service = new ::lexiburst::ProgressionService<AdsEnabledDataModel>(std::string(SaveFiles::AdsEnabled.directory),
                                                                            std::string(SaveFiles::AdsEnabled.fileName));
    }
    return *service;
}

const std::shared_ptr<AdsEnabledDataModel>& AdsEnabledProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

}  // namespace lexiburst
