#include "meta/economy/economy_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"
#include "meta/economy/economy_constants.h"

namespace lexiburst {

template class ProgressionService<InventoryProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
ProgressionService<InventoryProgressionDataModel>* service = nullptr;

const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

}  // namespace

ProgressionService<InventoryProgressionDataModel>& EconomyProgressionService::InventoryProgressionService() {
    (void)kReset;
    if (!service) {
        service = new ProgressionService<InventoryProgressionDataModel>(
            std::string(EconomyConstants::DataDirectoryPath), std::string(EconomyConstants::ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<InventoryProgressionDataModel>& EconomyProgressionService::Inventory() {
    return InventoryProgressionService().ProgressionData();
}

}  // namespace lexiburst
