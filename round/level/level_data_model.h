#pragma once

#include <memory>
#include <optional>

#include "board/hints/board_hints_config_data_model.h"
#include "board/model/grid_size_data_model.h"
#include "board/model/starting_board_data_model.h"
#include "round/constraints/level_constraints_config_data_model.h"

namespace lexiburst {

// One level's record, as far as the board's modules read it so far. The
// level module adds the rest of the record (missions, ...) with its loading.
struct LevelDataModel {
    // The board's size, and the tiles it starts with (none: the generator
    // fills the whole board).
    GridSizeDataModel gridSize;
    std::optional<StartingBoardDataModel> startingBoard;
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
    // The level's starting hint; nullptr for none.
    std::shared_ptr<LevelBoardHintsConfigDataModel> boardHintsConfig;
};

}  // namespace lexiburst
