/*
 * Creates the statistics service on first use and hands out its data to the rest of the game. The
 * service sits behind one file-level pointer, and both the data accessor and the period commands
 * reach it through the same creating function. Each period command clears its records in memory
 * and then marks the save dirty.
 */
#include "meta/progress/player_stats_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

// Matches the extern template in the header; without this instantiation the linker would find no
// definitions for the members that header suppresses.
template class ProgressionService<PlayerStatsProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
::lexiburst::ProgressionService<PlayerStatsProgressionDataModel>* service = nullptr;

// With the pointer null again, the next access builds a new service. References taken before the
// reset must not be used after it.
const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

// Takes the clearing step as a member function pointer, so the four commands share one path: Daily
// passes RestoreDaily, dailyStats becomes a default value, and the save is marked after that.
void Restore(void (PlayerStatsProgressionDataModel::*restore)()) {
    (PlayerStatsProgressionService::ProgressionData().get()->*restore)();
    PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);
}

}  // namespace

::lexiburst::ProgressionService<PlayerStatsProgressionDataModel>& PlayerStatsProgressionService::ProgressionService() {
    (void)kReset;
    // The check and the creation take no lock, which is why calls have to stay on one thread.
    if (!service) {
        service = new ::lexiburst::ProgressionService<PlayerStatsProgressionDataModel>(
            std::string(DataDirectoryPath), std::string(ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<PlayerStatsProgressionDataModel>& PlayerStatsProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

void RestorePeriodicallyTrackedStatsCmd::Daily() { Restore(&PlayerStatsProgressionDataModel::RestoreDaily); }
void RestorePeriodicallyTrackedStatsCmd::Weekly() { Restore(&PlayerStatsProgressionDataModel::RestoreWeekly); }
void RestorePeriodicallyTrackedStatsCmd::Monthly() { Restore(&PlayerStatsProgressionDataModel::RestoreMonthly); }
void RestorePeriodicallyTrackedStatsCmd::Yearly() { Restore(&PlayerStatsProgressionDataModel::RestoreYearly); }

}  // namespace lexiburst
