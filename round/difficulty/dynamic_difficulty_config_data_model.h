#pragma once

namespace lexiburst {

// The game-wide dynamic difficulty settings, as far as the move budget reads
// them. The difficulty module adds the default difficulty and the level
// ranges with its own reading of the config.
struct DynamicDifficultyConfigDataModel {
    bool enabled = true;
};

}  // namespace lexiburst
