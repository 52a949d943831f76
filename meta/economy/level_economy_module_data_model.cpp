/*
 * Maps the level section of the economy config, revive offer and rewards, to JSON and lists its
 * priced items for the economy's dictionary. The revive settings are themselves a price entry,
 * with an item id and a currency amount beside the limits on their use.
 */
#include "meta/economy/level_economy_module_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<LevelReviveEconomyConfigDataModel>& LevelReviveEconomyConfigDataModel::JsonFields() {
    using M = LevelReviveEconomyConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseEconomyModuleDataModel::JsonFields(), JsonField("itemId", &M::itemId),
        JsonField("currencyAmount", &M::currencyAmount), JsonField("levelEnabled", &M::levelEnabled),
        JsonField("movesRequiredBeforeAllowed", &M::movesRequiredBeforeAllowed),
        JsonField("maxRevives", &M::maxRevives), JsonField("currencyMovesGiven", &M::currencyMovesGiven),
        JsonField("rewardedVideoMovesGiven", &M::rewardedVideoMovesGiven));
    return table;
}

const engine::JsonFieldTable<LevelEconomyModuleDataModel>& LevelEconomyModuleDataModel::JsonFields() {
    using M = LevelEconomyModuleDataModel;
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        JsonField("reviveEconomyConfig", &M::reviveEconomyConfig),
                                                        JsonField("rewardsEconomyConfig", &M::rewardsEconomyConfig));
    return table;
}

// The revive entry goes first, so it wins over a reward entry with the same id when the dictionary
// is built. Whether the section is enabled is checked by EconomyConfigDataModel before it calls
// this.
ItemCurrencyContainerList LevelEconomyModuleDataModel::GetItemEconomyDatas() const {
    ItemCurrencyContainerList items;
    // The record itself is shared, not a copy, so GetItemCostData can cast the entry back to the
    // revive type and reach its other settings.
    if (reviveEconomyConfig) items.push_back(reviveEconomyConfig);
    // Null reward entries are left out, and a missing part adds nothing.
    if (rewardsEconomyConfig)
        for (const auto& entry : rewardsEconomyConfig->GetItemEconomyDatas())
            if (entry) items.push_back(entry);
    return items;
}

}  // namespace lexiburst
