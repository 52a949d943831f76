#pragma once

#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// The difficulty key a player earns from an average number of attempts.
struct LevelAttemptDifficultyKeyContainer {
    float attempts = 0.0f;
    std::string difficultyKey;

    static const engine::JsonFieldTable<LevelAttemptDifficultyKeyContainer>& JsonFields();
};

// The levels one set of attempt rules covers, and how many earlier levels
// the attempts are averaged over.
struct DynamicDifficultyLevelRangeContainer {
    int minLevel = 0;
    // A negative value covers every later level; otherwise the range serves
    // level indices up to maxLevel - 2.
    int maxLevel = 0;
    int movingAverageLevels = 0;
    std::vector<LevelAttemptDifficultyKeyContainer> levelAttemptDifficulties;

    static const engine::JsonFieldTable<DynamicDifficultyLevelRangeContainer>& JsonFields();
};

// The game-wide dynamic difficulty settings ("dynamicDifficultyConfig" of
// the game settings).
struct DynamicDifficultyConfigDataModel : BaseConfigDataModel {
    std::string defaultDifficulty;
    std::vector<DynamicDifficultyLevelRangeContainer> difficultyLevelRanges;

    static const engine::JsonFieldTable<DynamicDifficultyConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
