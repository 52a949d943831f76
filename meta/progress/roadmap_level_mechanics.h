#pragma once

#include <memory>
#include <vector>

#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

struct LevelDataModel;

// The mechanics a level enables, in the level's order: what the roadmap
// walks. The one place the roadmap asks the mechanics module.
std::vector<MechanicType> RoadmapLevelMechanics(const std::shared_ptr<LevelDataModel>& level);

}  // namespace lexiburst
