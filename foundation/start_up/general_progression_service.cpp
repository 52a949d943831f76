/*
 * Creates the general save's service on first use and hands out its data. Later calls reach the
 * same instance through a file-wide pointer until a reset deletes it. SessionSeed goes through the
 * same path, so it too can trigger the creation.
 */
#include "foundation/start_up/general_progression_service.h"

#include <stdexcept>
#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

template class ProgressionService<GeneralProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
::lexiburst::ProgressionService<GeneralProgressionDataModel>* service = nullptr;

// Nulling the pointer after the delete makes the next call build a new service instead of
// returning a dangling one.
const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

}  // namespace

::lexiburst::ProgressionService<GeneralProgressionDataModel>& GeneralProgressionService::ProgressionService() {
    (void)kReset;
    if (!service) {
        service = new ::lexiburst::ProgressionService<GeneralProgressionDataModel>(std::string(DataDirectoryPath),
                                                                                   std::string(ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<GeneralProgressionDataModel>& GeneralProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

std::int32_t GeneralProgressionService::SessionSeed() {
    const auto& data = ProgressionData();
    // The test is for a missing value; a stored seed of 0 passes.
    if (!data->randomSeed) throw std::logic_error("No random seed is stored yet");
    // Added as unsigned because signed overflow is undefined: 2147483647 plus 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*data->randomSeed) +
                                     static_cast<std::uint32_t>(data->seedSessionModifier));
}

}  // namespace lexiburst
