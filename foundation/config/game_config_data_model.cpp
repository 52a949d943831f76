/*
 * Joins the base record's JSON fields with the two sections of the game config in a single table,
 * built on first use.
 */
#include "foundation/config/game_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<GameConfigDataModel>& GameConfigDataModel::JsonFields() {
    using M = GameConfigDataModel;
    // The base table goes in first, so enabled, version, name and description need no second
    // listing here.
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        engine::JsonField("economyConfig", &M::economyConfig),
                                                        engine::JsonField("powerupsConfig", &M::powerupsConfig));
    return table;
}

}  // namespace lexiburst
