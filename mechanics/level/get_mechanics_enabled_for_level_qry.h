#pragma once

#include <memory>

#include "mechanics/level/mechanics_enabled_data_model.h"

namespace lexiburst {

struct LevelDataModel;

// The mechanics a level enables: the ones its "mechanicsEnabled" lists, each
// kind once with its first entry's spawn switch; and, only for a level with a
// starting board, the kinds its collectable missions name and then those its
// cells and tiles start with (spawning allowed). Empty for no level.
struct GetMechanicsEnabledForLevelQry {
    static MechanicsEnabledDataModel Execute(const std::shared_ptr<LevelDataModel>& level);
};

}  // namespace lexiburst
