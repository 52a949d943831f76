/*
 * Puts an economy config in force: the record is stored, its prices are indexed by item id, and
 * the initial balances are granted last, when both are in place.
 */
#include "meta/economy/economy_config_state.h"

#include <utility>

#include "engine/core/log.h"
#include "meta/economy/currency_cmds.h"

namespace lexiburst {

void EconomyConfigState::SetConfig(std::shared_ptr<EconomyConfigDataModel> economyConfigDataModel) {
    economyConfig = std::move(economyConfigDataModel);
    BuildItemCostData();
    RewardInitialCurrencyBalancesCmd::Execute();
}

// The first entry of an id is the one in force.
void EconomyConfigState::BuildItemCostData() {
    if (!economyConfig) return;
    // Starts from an empty map, so prices of the previous config do not linger.
    itemCostData.emplace();
    for (const auto& entry : economyConfig->GetItemEconomyDatas()) {
        if (!entry) continue;
        // emplace never overwrites: a second entry of an id is logged and dropped.
        if (!itemCostData->emplace(entry->ItemId(), entry).second)
            engine::Log::Error(entry->ItemId() +
                               " already exists in item cost data. Duplicate ID usage, this is not allowed.");
    }
}

}  // namespace lexiburst
