/*
 * Holds the one progression service, created on first use, and the operations on its per-powerup
 * records. Record lookups create what is missing, and changes made here mark the save dirty.
 */
#include "mechanics/powerups/powerups_progression_service.h"

#include "foundation/persistence/progression_service.h"
#include "host_bridge/analytics/send_item_transaction_event_cmd.h"
#include "mechanics/powerups/powerups_constants.h"
#include "round/stats/game_stats.h"

namespace lexiburst {

// Pairs with the extern template in the header: the members are compiled here, and other sources
// link to them.
template class ProgressionService<PowerupsProgressionDataModel>;

std::unique_ptr<ProgressionService<PowerupsProgressionDataModel>> PowerupsProgressionService::_service;

ProgressionService<PowerupsProgressionDataModel>& PowerupsProgressionService::ProgressionService() {
    if (!_service) {
        // The leading :: is needed because inside this struct the plain name means the static
        // function, not the class template.
        _service = std::make_unique<::lexiburst::ProgressionService<PowerupsProgressionDataModel>>(
            PowerupsConstants::DataDirectoryPath, PowerupsConstants::ProgressionFileName);
    }
    return *_service;
}

void PowerupsProgressionState::EnsurePowerupSaveDataExists(const std::string& id) {
    // For an unknown id, operator[] inserts a null pointer; the reference lets the code below fill
    // that same slot.
    auto& record = PowerupsProgressionData()->powerupsSaveData[id];
    if (record) return;
    record = std::make_shared<PowerupSaveDataModel>(id);
    PowerupsProgressionService::ProgressionService().MarkSaveDirty();
}

std::shared_ptr<PowerupSaveDataModel> PowerupsProgressionState::GetPowerupSaveData(const std::string& id) {
    EnsurePowerupSaveDataExists(id);
    return PowerupsProgressionData()->powerupsSaveData.at(id);
}

void PowerupsProgressionState::OnPowerupUsed(const std::string& id) {
    const auto record = GetPowerupSaveData(id);
    // Precondition: at least one is owned, as the stock is not tested here.
    record->amountOwned -= 1;
    record->totalAmountUsed += 1;
    IncPowerUpUsedCountCmd::Execute(id);
    bfn::AnalyticsContext context;
    context.SetAmount(-1);
    // Read after the decrement: using one of 3 reports amount -1 and balance 2.
    context.SetBalance(record->amountOwned);
    context.SetItem(id);
    SendItemTransactionEventCmd::Execute(context);
    PowerupsProgressionService::ProgressionService().MarkSaveDirty();
}

}  // namespace lexiburst
