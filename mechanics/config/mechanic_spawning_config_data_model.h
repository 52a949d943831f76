#pragma once

#include "engine/math/animation_curve.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// When and where new tiles may carry a mechanic kind; `enabled` switches
// spawning off.
struct MechanicSpawningConfigDataModel : BaseConfigDataModel {
    // A played word of at least `queueSpawnMinWordLength` letters queues one
    // instance for the next new tile.
    bool queueSpawnFromPlayedWordLength = false;
    int queueSpawnMinWordLength = 5;
    // Random spawns only on new tiles in row 0.
    bool spawnOnlyOnTopRow = false;
    // The spawn chance by how full the board is (the amount on the board over
    // `maxOnBoard`). A curve without keys is none: nothing spawns at random.
    engine::AnimationCurve probability;
    int maxOnBoard = 0;
    // How many may stand beyond what the missions still need.
    int maxOnBoardAboveGoalCount = 0;
    // Count the mechanic on cells as well as on tiles.
    bool countCells = false;

    bool HasProbability() const { return probability.length() > 0; }

    static const engine::JsonFieldTable<MechanicSpawningConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
