/*
 * Builds the JSON tables for a level-win reward and for the config that lists such rewards, each
 * on top of its base type's table.
 */
#include "foundation/config/level_rewards_economy_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LevelWinRewardItemEconomyData>& LevelWinRewardItemEconomyData::JsonFields() {
    using M = LevelWinRewardItemEconomyData;
    // This type adds no members, so its table is just the base's fields, bound to the derived
    // type.
    static const auto table = engine::MakeJsonFields<M>(ItemCurrencyContainerData::JsonFields());
    return table;
}

const engine::JsonFieldTable<LevelRewardsEconomyConfigDataModel>& LevelRewardsEconomyConfigDataModel::JsonFields() {
    using M = LevelRewardsEconomyConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        engine::JsonField("levelWinRewards", &M::levelWinRewards));
    return table;
}

}  // namespace lexiburst
