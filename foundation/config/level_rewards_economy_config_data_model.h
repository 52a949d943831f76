#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/base_config_data_model.h"
#include "meta/economy/item_currency_container_data.h"

namespace lexiburst {

// How many coins a level-win reward is worth; its item id is a level
// difficulty tag ("level_difficulty_normal").
struct LevelWinRewardItemEconomyData : ItemCurrencyContainerData {
    using ItemCurrencyContainerData::ItemCurrencyContainerData;

    static const engine::JsonFieldTable<LevelWinRewardItemEconomyData>& JsonFields();
};

struct LevelRewardsEconomyConfigDataModel : BaseConfigDataModel {
    std::vector<std::shared_ptr<LevelWinRewardItemEconomyData>> levelWinRewards;

    // A new list of the rewards, empty (never none) while the record is disabled.
    std::vector<std::shared_ptr<LevelWinRewardItemEconomyData>> GetItemEconomyDatas() const {
        if (!enabled) return {};
        return levelWinRewards;
    }

    static const engine::JsonFieldTable<LevelRewardsEconomyConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
