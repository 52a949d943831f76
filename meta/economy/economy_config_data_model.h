#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "mechanics/powerups/powerup_economy_data.h"
#include "meta/economy/base_economy_module_data_model.h"
#include "meta/economy/item_currency_container_data.h"
#include "meta/economy/level_economy_module_data_model.h"

namespace lexiburst {

// What a player holds of an item before earning or spending any.
struct InitialCurrencyBalanceDataModel : BaseConfigDataModel {
    std::string itemId;
    int startingBalance = 0;

    static const engine::JsonFieldTable<InitialCurrencyBalanceDataModel>& JsonFields();
};

// The price of a life, read by the lives purchase.
struct PlayerLivesEconomyModuleDataModel : BaseEconomyModuleDataModel {
    int currencyCostPerLife = 0;
    int rewardedVideoLifeRewardAmount = 0;

    static const engine::JsonFieldTable<PlayerLivesEconomyModuleDataModel>& JsonFields();
};

// The economy config of the game config ("economyConfig").
struct EconomyConfigDataModel : BaseConfigDataModel, IItemEconomyCostContainer {
    std::vector<std::shared_ptr<InitialCurrencyBalanceDataModel>> initialCurrencyBalances;
    std::shared_ptr<PowerupEconomyModuleDataModel> powerupsEconomyConfig;
    std::shared_ptr<LevelEconomyModuleDataModel> levelEconomyConfig;
    std::shared_ptr<PlayerLivesEconomyModuleDataModel> playerLivesEconomyConfig;

    // Every priced item: the powerups' entries while that section is
    // enabled, then the level section's while it is; lives price nothing here.
    ItemCurrencyContainerList GetItemEconomyDatas() const override;

    static const engine::JsonFieldTable<EconomyConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
