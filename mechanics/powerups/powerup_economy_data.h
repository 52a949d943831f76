#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "meta/economy/base_economy_module_data_model.h"
#include "meta/economy/level_economy_module_data_model.h"

namespace lexiburst {

// The price of one powerup and what a purchase or an ad gives.
struct PowerupItemEconomyData {
    std::string itemId;
    // Coins for ONE powerup.
    int currencyAmount = 0;
    // Powerups per coin purchase.
    int purchaseAmount = 0;
    // Powerups per rewarded ad.
    int rewardedVideoAmount = 0;

    static const engine::JsonFieldTable<PowerupItemEconomyData>& JsonFields();
};

// The powerups part of the economy config ("powerupsEconomyConfig").
struct PowerupEconomyModuleDataModel : BaseEconomyModuleDataModel {
    std::vector<std::shared_ptr<PowerupItemEconomyData>> powerupItemEconomyData;

    // Every powerup's item and price, as a new list.
    std::vector<ItemEconomyEntry> GetItemEconomyDatas() const {
        std::vector<ItemEconomyEntry> entries;
        for (const auto& item : powerupItemEconomyData)
            if (item) entries.push_back({item->itemId, item->currencyAmount});
        return entries;
    }

    static const engine::JsonFieldTable<PowerupEconomyModuleDataModel>& JsonFields();
};

}  // namespace lexiburst
