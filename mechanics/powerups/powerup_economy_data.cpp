/*
 * Lists the JSON keys of the powerup prices and of the economy module that holds them, each table
 * extending that of its base.
 */
#include "mechanics/powerups/powerup_economy_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<PowerupItemEconomyData>& PowerupItemEconomyData::JsonFields() {
    using M = PowerupItemEconomyData;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        ItemCurrencyContainerData::JsonFields(), JsonField("purchaseAmount", &M::purchaseAmount), JsonField("rewardedVideoAmount", &M::rewardedVideoAmount));
    return table;
}

const engine::JsonFieldTable<PowerupEconomyModuleDataModel>& PowerupEconomyModuleDataModel::JsonFields() {
    using M = PowerupEconomyModuleDataModel;
    // The entries' key must stay the same as in the economy config, or the list stays empty and no
    // powerup has a price.
    static const auto table = engine::MakeJsonFields<M>(
        BaseEconomyModuleDataModel::JsonFields(),
        engine::JsonField("powerupItemEconomyData", &M::powerupItemEconomyData));
    return table;
}

}  // namespace lexiburst
