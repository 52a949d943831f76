/*
 * Ties the star settings to their JSON keys, for the config itself and for the per-difficulty
 * entries it lists.
 */
#include "round/stats/star_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<StarLevelDifficultyContainer>& StarLevelDifficultyContainer::JsonFields() {
    using M = StarLevelDifficultyContainer;
    // Built on the first call; later calls return the same table.
    static const auto table =
        engine::MakeJsonFields<M>(JsonField("difficulty", &M::difficulty), JsonField("stars", &M::stars));
    return table;
}

const engine::JsonFieldTable<StarConfigDataModel>& StarConfigDataModel::JsonFields() {
    using M = StarConfigDataModel;
    // Starts with the base config's table, since the inherited fields would otherwise be missing
    // from the mapping.
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        JsonField("levelDifficultyStars", &M::levelDifficultyStars),
                                                        JsonField("starThresholds", &M::starThresholds));
    return table;
}

}  // namespace lexiburst
