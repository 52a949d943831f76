#pragma once

#include <memory>
#include <optional>
#include <string>

#include "round/difficulty/level_difficulty_data_models.h"

namespace lexiburst {

// The active level's entry for a difficulty key, compared ignoring case.
struct GetCurrentLevelDifficultyConfigQry {
    // The first matching entry; nullptr for no or an empty key, no active
    // level or a level without entries.
    static std::shared_ptr<LevelDynamicDifficultyContainer> Execute(const std::optional<std::string>& difficulty);
};

}  // namespace lexiburst
