#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// How much of a currency one item of a level-win reward is worth.
struct LevelWinRewardItemEconomyData {
    std::string ItemId;
    int CurrencyAmount = 0;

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
