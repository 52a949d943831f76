/*
 * Describes the economy config to the JSON reader and gathers the priced items of its sections
 * into one list. Each table starts with its base's fields, so a record also reads what its base
 * declares. EconomyConfigState turns the gathered list into its price dictionary, which makes the
 * order of the sections matter.
 */
#include "meta/economy/economy_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<InitialCurrencyBalanceDataModel>& InitialCurrencyBalanceDataModel::JsonFields() {
    using M = InitialCurrencyBalanceDataModel;
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(), JsonField("itemId", &M::itemId),
                                                        JsonField("startingBalance", &M::startingBalance));
    return table;
}

const engine::JsonFieldTable<PlayerLivesEconomyModuleDataModel>& PlayerLivesEconomyModuleDataModel::JsonFields() {
    using M = PlayerLivesEconomyModuleDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseEconomyModuleDataModel::JsonFields(), JsonField("currencyCostPerLife", &M::currencyCostPerLife),
        JsonField("rewardedVideoLifeRewardAmount", &M::rewardedVideoLifeRewardAmount));
    return table;
}

const engine::JsonFieldTable<EconomyConfigDataModel>& EconomyConfigDataModel::JsonFields() {
    using M = EconomyConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("initialCurrencyBalances", &M::initialCurrencyBalances),
        JsonField("powerupsEconomyConfig", &M::powerupsEconomyConfig),
        JsonField("levelEconomyConfig", &M::levelEconomyConfig),
        JsonField("playerLivesEconomyConfig", &M::playerLivesEconomyConfig));
    return table;
}

// Powerups go first, and the dictionary keeps the first entry of an id: if both sections price the
// same id, the powerup entry wins. A section that is missing or disabled adds nothing, so the
// result may be empty.
ItemCurrencyContainerList EconomyConfigDataModel::GetItemEconomyDatas() const {
    ItemCurrencyContainerList items;
    if (powerupsEconomyConfig && powerupsEconomyConfig->enabled) items = powerupsEconomyConfig->GetItemEconomyDatas();
    // The list is a temporary returned by value, so moving its pointers out leaves the config's
    // own untouched.
    if (levelEconomyConfig && levelEconomyConfig->enabled)
        for (auto& entry : levelEconomyConfig->GetItemEconomyDatas()) items.push_back(std::move(entry));
    return items;
}

}  // namespace lexiburst
