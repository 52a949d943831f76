#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/level_rewards_economy_config_data_model.h"
#include "meta/economy/base_economy_module_data_model.h"

namespace lexiburst {

// An item with its price in the economy's currency (or what it pays), as the
// economy's lists hand it out.
struct ItemEconomyEntry {
    std::string ItemId;
    int CurrencyAmount = 0;

    bool operator==(const ItemEconomyEntry&) const = default;
};

// The price and the limits of a revive; the record is itself the revive's
// item-and-price entry.
struct LevelReviveEconomyConfigDataModel : BaseEconomyModuleDataModel {
    std::string itemId;
    int currencyAmount = 0;
    // First level number (index + 1) that offers a revive.
    int levelEnabled = 0;
    int movesRequiredBeforeAllowed = 0;
    // Revives are offered while those used on the level are at most this.
    int maxRevives = 1;
    int currencyMovesGiven = 0;
    int rewardedVideoMovesGiven = 0;

    const std::string& ItemId() const { return itemId; }
    int CurrencyAmount() const { return currencyAmount; }
    // The one entry: the revive itself.
    std::vector<ItemEconomyEntry> GetItemEconomyCostDatas() const { return {{itemId, currencyAmount}}; }

    static const engine::JsonFieldTable<LevelReviveEconomyConfigDataModel>& JsonFields();
};

// The level part of the economy config: revives and level-win rewards.
struct LevelEconomyModuleDataModel : BaseConfigDataModel {
    std::shared_ptr<LevelReviveEconomyConfigDataModel> reviveEconomyConfig;
    std::shared_ptr<LevelRewardsEconomyConfigDataModel> rewardsEconomyConfig;

    // The revive's entry, then the level-win entries.
    std::vector<ItemEconomyEntry> GetItemEconomyDatas() const;

    static const engine::JsonFieldTable<LevelEconomyModuleDataModel>& JsonFields();
};

}  // namespace lexiburst
