#pragma once

#include <memory>

#include "round/constraints/level_constraints_config_data_model.h"

namespace lexiburst {

// One level's record, as far as the board's modules read it so far. The
// level module adds the rest of the record (board size, starting board,
// missions, constraints, ...) with its loading.
struct LevelDataModel {
    // The level's own move budget; dynamic difficulty and the stored budget
    // of an earlier attempt may replace it.
    int maxMoves = 0;
    // Whether long words cost no move, and from which length on.
    bool moveDecrementForgivenessIfWordAboveLength = false;
    int moveDecrementForgivenessWordLength = 5;
    // The word lengths the level accepts, both inclusive.
    int levelMinWordLength = 3;
    int levelMaxWordLength = 9;
    // The level's banned letters, lengths and powerups; nullptr for none.
    std::shared_ptr<LevelConstraintsConfigDataModel> levelConstraints;
};

}  // namespace lexiburst
