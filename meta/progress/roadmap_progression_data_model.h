#pragma once

#include <optional>
#include <vector>

#include "foundation/persistence/progression_data_model.h"
#include "meta/progress/roadmap_mechanic_level_range.h"

namespace lexiburst {

// The roadmap save: the ranges built for one chapter set and level count,
// and the unlock waiting to be announced.
class RoadmapProgressionDataModel : public ProgressionDataModel {
public:
    int currentChapterId = 0;
    int levelCount = 0;
    std::optional<std::vector<RoadmapMechanicLevelRange>> mechanicLevelRanges;  // none until first built
    bool pendingUnlock = false;
    MechanicType pendingUnlockMechanic = MechanicType::None;
    std::optional<RoadmapMechanicLevelRange> pendingUnlockPrevious;

    static const engine::JsonFieldTable<RoadmapProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
