#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

#include "board/hints/board_hints_config_data_model.h"
#include "board/model/grid_size_data_model.h"
#include "board/model/starting_board_data_model.h"
#include "foundation/config/base_config_data_model.h"
#include "mechanics/invisible_hand/invisible_hand_config_data_model.h"
#include "mechanics/level/mechanics_enabled_data_model.h"
#include "round/constraints/level_constraints_config_data_model.h"
#include "round/difficulty/level_difficulty_data_models.h"
#include "round/level/level_target_data_model.h"

namespace lexiburst {

// One level as the level files state it. The base record's `name` is the
// level's identity: a saved round belongs to the level of the same name.
struct LevelDataModel : BaseConfigDataModel {
    // The level's own move budget; dynamic difficulty and the stored budget
    // of an earlier attempt may replace it.
    int maxMoves = 0;
    std::shared_ptr<DynamicDifficultyLevelConfigDataModel> dynamicDifficultyConfig;
    // The board's size; 0 by 0 when the file gives none, which the board
    // refuses.
    GridSizeDataModel gridSize;
    // The tiles the board starts with (none: the generator fills it).
    std::optional<StartingBoardDataModel> startingBoard;
    std::shared_ptr<InvisibleHandConfigDataModel> invisibleHandConfig;
    std::shared_ptr<LevelDifficultyDataModel> difficultyTag;
    // The level's missions; none when the file gives none.
    std::optional<std::vector<std::shared_ptr<LevelTargetDataModel>>> targets;
    // The level's banned letters, lengths and powerups; nullptr for none.
    std::shared_ptr<LevelConstraintsConfigDataModel> levelConstraints;
    // Reward id to value, in the file's order; none when the file gives none.
    std::optional<nlohmann::ordered_map<std::string, std::string>> rewards;
    // Whether long words cost no move, and from which length on.
    bool moveDecrementForgivenessIfWordAboveLength = false;
    int moveDecrementForgivenessWordLength = 5;
    // The word lengths the level accepts, both inclusive.
    int levelMinWordLength = 3;
    int levelMaxWordLength = 8;
    // The level's starting hint; nullptr for none.
    std::shared_ptr<LevelBoardHintsConfigDataModel> boardHintsConfig;
    std::shared_ptr<MechanicsEnabledDataModel> mechanicsEnabled;

    static const engine::JsonFieldTable<LevelDataModel>& JsonFields();
};

// A list of levels, as a level pack or the debug tools' custom levels hold them.
struct LevelCollectionDataModel {
    std::vector<std::shared_ptr<LevelDataModel>> levels;

    static const engine::JsonFieldTable<LevelCollectionDataModel>& JsonFields();
};

}  // namespace lexiburst
