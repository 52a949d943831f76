#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/json/json_fwd.h"
#include "foundation/config/level_rewards_economy_config_data_model.h"
#include "meta/economy/base_economy_module_data_model.h"
#include "meta/economy/item_currency_container_data.h"

namespace lexiburst {

// The price and the limits of a revive; the record is itself the revive's
// item-and-price entry.
struct LevelReviveEconomyConfigDataModel : BaseEconomyModuleDataModel, IItemCurrencyContainerData {
    std::string itemId;
    int currencyAmount = 0;
    // First level number (index + 1) that offers a revive.
    int levelEnabled = 0;
    int movesRequiredBeforeAllowed = 0;
    // Revives are offered while those used on the level are at most this.
    int maxRevives = 1;
    int currencyMovesGiven = 0;
    int rewardedVideoMovesGiven = 0;

    const std::string& ItemId() const override { return itemId; }
    void SetItemId(std::string id) override { itemId = std::move(id); }
    int CurrencyAmount() const override { return currencyAmount; }
    void SetCurrencyAmount(int amount) override { currencyAmount = amount; }

    static const engine::JsonFieldTable<LevelReviveEconomyConfigDataModel>& JsonFields();
};

// The level part of the economy config: revives and level-win rewards.
struct LevelEconomyModuleDataModel : BaseConfigDataModel, IItemEconomyCostContainer {
    std::shared_ptr<LevelReviveEconomyConfigDataModel> reviveEconomyConfig;
    std::shared_ptr<LevelRewardsEconomyConfigDataModel> rewardsEconomyConfig;

    // The revive record itself, whatever its own flag says, then the
    // level-win entries while the rewards section is enabled.
    ItemCurrencyContainerList GetItemEconomyDatas() const override;

    static const engine::JsonFieldTable<LevelEconomyModuleDataModel>& JsonFields();
};

}  // namespace lexiburst
