/*
 * Maps a level's difficulty data to and from JSON: its move budgets per difficulty key and its
 * display tag. The two are separate types, so a level's tag and its dynamic budgets are set
 * independently.
 */
#include "round/difficulty/level_difficulty_data_models.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LevelDynamicDifficultyContainer>& LevelDynamicDifficultyContainer::JsonFields() {
    using M = LevelDynamicDifficultyContainer;
    // Built once on the first call; the quoted names must match the level data.
    static const auto table =
        engine::MakeJsonFields<M>(engine::JsonField("key", &M::key), engine::JsonField("maxMoves", &M::maxMoves),
                                  engine::JsonField("movesPerStar", &M::movesPerStar));
    return table;
}

const engine::JsonFieldTable<DynamicDifficultyLevelConfigDataModel>& DynamicDifficultyLevelConfigDataModel::JsonFields() {
    using M = DynamicDifficultyLevelConfigDataModel;
    // Includes the base configuration's fields next to the list of entries.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), engine::JsonField("levelDifficulties", &M::levelDifficulties));
    return table;
}

const engine::JsonFieldTable<LevelDifficultyDataModel>& LevelDifficultyDataModel::JsonFields() {
    using M = LevelDifficultyDataModel;
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("difficultyTag", &M::difficultyTag));
    return table;
}

}  // namespace lexiburst
