#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "round/level/level_target_data_model.h"
#include "round/missions/mission.h"

namespace lexiburst {

// Turns a level's targets into missions, restoring the progress a saved round
// in progress kept for each.
struct LoadMissionFromJsonStrQry {
    // None for no targets or an empty list. Disabled targets and targets of
    // an unknown type (logged) make no mission.
    static std::optional<std::vector<std::shared_ptr<Mission>>> Execute(
        const std::optional<std::vector<std::shared_ptr<LevelTargetDataModel>>>& targets);

    // The mission one target makes, without saved progress; nullptr for an
    // unknown type (logged).
    static std::shared_ptr<Mission> CreateMission(const LevelTargetDataModel& target);
};

}  // namespace lexiburst
