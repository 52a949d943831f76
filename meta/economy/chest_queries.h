#pragma once

#include <memory>

#include "meta/economy/chest_config_data_model.h"

namespace lexiburst {

// The chest config in force: the game settings' section, or none.
std::shared_ptr<ChestConfigDataModel> ChestsConfigInForce();

// The first level chest of the initial schedule not yet claimed and not yet
// passed (its level at least the levels completed); before any claim, the
// first entry whatever its level. None when the config is missing or off or
// has no initial level schedule.
struct GetNextUnclaimedLevelChestQry {
    static std::shared_ptr<ChestLevelScheduleDataModel> Execute();
};

// The same for the star chest, by stars collected.
struct GetNextUnclaimedStarChestQry {
    static std::shared_ptr<ChestStarsScheduleDataModel> Execute();
};

// The next repeating level chest, its rewards taken in turn and its goal
// (DynamicLevelIdx) the interval times the repeating chests claimed plus one.
// None without a repeating schedule, or with an interval of 0 or less, which
// would make a goal of 0 that is always open (logged as an error).
struct GetRepeatingLevelChestQry {
    static std::shared_ptr<ChestScheduleDataModel> Execute();
};

// The same for the star chest, its goal in DynamicStarIdx.
struct GetRepeatingStarChestQry {
    static std::shared_ptr<ChestScheduleDataModel> Execute();
};

// The first level chest of the initial schedule at or above the levels
// completed, claimed or not.
struct GetChestConfigForNextSeqQry {
    static std::shared_ptr<ChestLevelScheduleDataModel> Execute();
};

}  // namespace lexiburst
