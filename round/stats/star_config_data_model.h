#pragma once

#include <string>
#include <vector>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// The stars a won level of one difficulty earns before any bought by moves.
struct StarLevelDifficultyContainer {
    std::string difficulty;
    int stars = 0;

    static const engine::JsonFieldTable<StarLevelDifficultyContainer>& JsonFields();
};

struct StarConfigDataModel : BaseConfigDataModel {
    std::vector<StarLevelDifficultyContainer> levelDifficultyStars;
    // Moves left over that buy each further star, in order.
    std::vector<int> starThresholds;

    static const engine::JsonFieldTable<StarConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
