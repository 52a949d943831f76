/*
 * Adds the leaderboards and user profile records to the base config's JSON fields, in a
 * function-local static table that is built once and returned by reference.
 */
#include "foundation/config/meta_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MetaConfigDataModel>& MetaConfigDataModel::JsonFields() {
    using M = MetaConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        engine::JsonField("leaderboardsConfig", &M::leaderboardsConfig),
                                                        engine::JsonField("userProfileConfig", &M::userProfileConfig));
    return table;
}

}  // namespace lexiburst
