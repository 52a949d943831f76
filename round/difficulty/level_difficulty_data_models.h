#pragma once

#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// One difficulty entry of a level: the move budget and the moves each
// further star costs under that difficulty key.
struct LevelDynamicDifficultyContainer {
    std::string key;
    int maxMoves = 0;
    int movesPerStar = 0;

    static const engine::JsonFieldTable<LevelDynamicDifficultyContainer>& JsonFields();
};

// A level's move budgets per difficulty key.
struct DynamicDifficultyLevelConfigDataModel : BaseConfigDataModel {
    std::vector<LevelDynamicDifficultyContainer> levelDifficulties;

    static const engine::JsonFieldTable<DynamicDifficultyLevelConfigDataModel>& JsonFields();
};

// A level's difficulty label ("level_difficulty_normal", "…_hard", "…_super_hard").
struct LevelDifficultyDataModel {
    std::string difficultyTag;

    static const engine::JsonFieldTable<LevelDifficultyDataModel>& JsonFields();
};

}  // namespace lexiburst
