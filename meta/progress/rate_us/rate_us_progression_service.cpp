#include "meta/progress/rate_us/rate_us_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

template class ProgressionService<RateUsProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
::lexiburst::ProgressionService<RateUsProgressionDataModel>* service = nullptr;

const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

}  // namespace

::lexiburst::ProgressionService<RateUsProgressionDataModel>& RateUsProgressionService::ProgressionService() {
    (void)kReset;
    if (!service) {
        service = new ::lexiburst::ProgressionService<RateUsProgressionDataModel>(
            std::string(RateUsConstants::DataDirectoryPath), std::string(RateUsConstants::ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<RateUsProgressionDataModel>& RateUsProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

}  // namespace lexiburst
