#pragma once

#include <cstdlib>

#include "round/level_end/check_level_end_conditions_cmd.h"
#include "round/missions/get_missions_matched_qry.h"
#include "round/missions/mission_manager.h"

namespace lexiburst {

// Adds progress to the open missions a cleared tile's letter or a mechanic's
// items serve. A contribution that serves no mission changes nothing and
// runs no level-end check.
struct ContributeMissionProgressCmd {
    template <typename T>
    static void Execute(const T& matchingCondition, int progress, bool checkLevelEndConditions) {
        const auto missions = GetMissionsMatchedQry::Execute(matchingCondition, false);
        if (missions.empty()) return;
        if (MissionManager* manager = MissionManager::Instance()) {
            for (const auto& mission : missions) manager->ContributeMissionProgress(mission, std::abs(progress));
        }
        if (checkLevelEndConditions) CheckLevelEndConditionsCmd::Execute();
    }
};

}  // namespace lexiburst
