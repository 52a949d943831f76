#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"

namespace lexiburst {

template class ProgressionService<LeaderboardProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
LeaderboardProgressionService<LeaderboardProgressionDataModel>* service = nullptr;

const bool kReset = engine::ResetRegistry::Register([] {
    // A simulation run may still be polling the service's saving flag.
    LeaderboardsSimulationState::CancelAndJoin();
    delete service;
    service = nullptr;
});

}  // namespace

LeaderboardProgressionService<LeaderboardProgressionDataModel>& LeaderboardsProgressionService::ProgressionService() {
    (void)kReset;
    if (!service) {
        service = new LeaderboardProgressionService<LeaderboardProgressionDataModel>(
            std::string(DataDirectoryPath), std::string(ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<LeaderboardProgressionDataModel>& LeaderboardsProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

}  // namespace lexiburst
