/*
 * Maps the dynamic difficulty settings to and from JSON, one field table per type. The tables nest
 * as the types do: the settings hold level ranges, and each range holds its attempt keys.
 */
#include "round/difficulty/dynamic_difficulty_config_data_model.h"

#include "engine/json/json_fields.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<LevelAttemptDifficultyKeyContainer>& LevelAttemptDifficultyKeyContainer::JsonFields() {
    using M = LevelAttemptDifficultyKeyContainer;
    // Built on the first call and kept, so the table does not depend on the order in which source
    // files set up their statics.
    static const auto table = engine::MakeJsonFields<M>(JsonField("attempts", &M::attempts),
                                                        JsonField("difficultyKey", &M::difficultyKey));
    return table;
}

const engine::JsonFieldTable<DynamicDifficultyLevelRangeContainer>& DynamicDifficultyLevelRangeContainer::JsonFields() {
    using M = DynamicDifficultyLevelRangeContainer;
    // The quoted names are the keys in the settings data; a member can be renamed freely, a quoted
    // name only together with that data.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("minLevel", &M::minLevel), JsonField("maxLevel", &M::maxLevel),
        JsonField("movingAverageLevels", &M::movingAverageLevels),
        JsonField("levelAttemptDifficulties", &M::levelAttemptDifficulties));
    return table;
}

const engine::JsonFieldTable<DynamicDifficultyConfigDataModel>& DynamicDifficultyConfigDataModel::JsonFields() {
    using M = DynamicDifficultyConfigDataModel;
    // The base type's table is passed in as well, so its fields belong to this type's JSON too.
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        JsonField("defaultDifficulty", &M::defaultDifficulty),
                                                        JsonField("difficultyLevelRanges", &M::difficultyLevelRanges));
    return table;
}

}  // namespace lexiburst
