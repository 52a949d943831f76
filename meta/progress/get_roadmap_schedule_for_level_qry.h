#pragma once

#include <optional>

#include "meta/progress/roadmap_mechanic_level_range.h"

namespace lexiburst {

// The first saved range holding the level; a boundary level belongs to the
// earlier of its two ranges. None without ranges or outside all of them.
struct GetRoadmapScheduleForLevelQry {
    static std::optional<RoadmapMechanicLevelRange> Execute(int level);
};

}  // namespace lexiburst
