#pragma once

#include "mechanics/config/mechanic_spawning_config_data_model.h"
#include "mechanics/model/board_mechanic_amounts_container.h"

namespace lexiburst {

// The rules that decide how many more of a mechanic kind may appear on the
// board, and how likely a new tile is to carry one.

// The instances on tiles, plus those on cells when `countCells` is set.
struct GetTotalMechanicAmountOnBoardQry {
    static int Execute(const BoardMechanicAmountsContainer& amounts, MechanicType type, bool countCells);
};

// How many more may appear: none at `maxOnBoard`; up to `maxOnBoard` when
// the level has no missions of the kind; otherwise what the missions still
// need plus `maxOnBoardAboveGoalCount`, within `maxOnBoard` (a board already
// holding what the missions need may still take up to the above-goal count
// beyond it). Never below 0.
struct GetMechanicSpawnAmountAllowedQry {
    static int Execute(const BoardMechanicAmountsContainer& amounts, MechanicType type,
                       const MechanicSpawningConfigDataModel& spawnConfig);
};

// The spawn chance: the curve at how full the board is (the amount on the
// board over `maxOnBoard`); -1, meaning none, without an enabled spawn config
// with a curve or when no more may appear.
struct CalculateMechanicSpawnProbabilityQry {
    static float Execute(MechanicType type, const MechanicSpawningConfigDataModel* spawnConfig,
                         const BoardMechanicAmountsContainer& amounts);
};

// The value a spawned instance starts with: 2 for a multiplier, 1 for any
// other kind.
struct CalculateMechanicSpawnValueQry {
    static int Execute(MechanicType type) { return type == MechanicType::Multiplier ? 2 : 1; }
};

}  // namespace lexiburst
