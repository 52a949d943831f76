#pragma once

#include <memory>

#include "round/difficulty/dynamic_difficulty_config_data_model.h"

namespace lexiburst {

// Gives each level its difficulty key once, from the attempts the player
// needed on the levels before it.
struct DynamicDifficultyState {
    // Runs at each level start: moves the attempt window up to the level
    // when it is the next one or a replay, then works out its key.
    static void ConfigureForLevel();

    // The settings in force; nullptr when there are none.
    static std::shared_ptr<DynamicDifficultyConfigDataModel> Config();

    // The first range that serves the level index, or nullptr.
    static const DynamicDifficultyLevelRangeContainer* FindRange(const DynamicDifficultyConfigDataModel& config,
                                                                 int levelIndex);
};

}  // namespace lexiburst
