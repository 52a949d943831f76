#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "meta/economy/base_economy_module_data_model.h"
#include "meta/economy/item_currency_container_data.h"

namespace lexiburst {

// The price of one powerup (itemId the powerup's id, currencyAmount the
// coins for ONE powerup) and what a purchase or an ad gives.
struct PowerupItemEconomyData : ItemCurrencyContainerData {
    // Powerups per coin purchase.
    int purchaseAmount = 0;
    // Powerups per rewarded ad.
    int rewardedVideoAmount = 0;

    static const engine::JsonFieldTable<PowerupItemEconomyData>& JsonFields();
};

// The powerups part of the economy config ("powerupsEconomyConfig").
struct PowerupEconomyModuleDataModel : BaseEconomyModuleDataModel, IItemEconomyCostContainer {
    std::vector<std::shared_ptr<PowerupItemEconomyData>> powerupItemEconomyData;

    // Every powerup's entry, in list order.
    ItemCurrencyContainerList GetItemEconomyDatas() const override {
        ItemCurrencyContainerList entries;
        for (const auto& item : powerupItemEconomyData)
            if (item) entries.push_back(item);
        return entries;
    }

    static const engine::JsonFieldTable<PowerupEconomyModuleDataModel>& JsonFields();
};

}  // namespace lexiburst
