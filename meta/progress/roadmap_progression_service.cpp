#include "meta/progress/roadmap_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

template class ProgressionService<RoadmapProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
::lexiburst::ProgressionService<RoadmapProgressionDataModel>* service = nullptr;

const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

}  // namespace

::lexiburst::ProgressionService<RoadmapProgressionDataModel>& RoadmapProgressionService::ProgressionService() {
    (void)kReset;
    if (!service) {
        service = new ::lexiburst::ProgressionService<RoadmapProgressionDataModel>(std::string(DataDirectoryPath),
                                                                                   std::string(ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<RoadmapProgressionDataModel>& RoadmapProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

}  // namespace lexiburst
