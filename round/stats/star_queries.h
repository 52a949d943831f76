#pragma once

#include <memory>
#include <vector>

#include "round/stats/star_config_data_model.h"

namespace lexiburst {

// The star settings of the word-game config; nullptr without a word-game
// config or star settings.
struct GetStarsConfigQry {
    static std::shared_ptr<StarConfigDataModel> Execute();
};

// The moves each further star costs, in order; empty without star settings.
struct GetStarThresholdsQry {
    static std::vector<int> Execute();
};

// The stars a won level of the current difficulty starts with: the first
// entry for the tag, compared ignoring case; 0 when nothing matches.
struct GetLevelDifficultyStarsQry {
    static int Execute();
};

}  // namespace lexiburst
