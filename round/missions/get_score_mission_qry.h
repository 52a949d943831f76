#pragma once

#include <memory>

#include "round/missions/level_mission_state.h"

namespace lexiburst {

struct GetScoreMissionQry {
    // The first score mission of the round, complete or not; nullptr for none.
    static std::shared_ptr<LevelScoreMission> Execute() {
        for (const auto& mission : LevelMissionState::ActiveMissions()) {
            if (auto score = std::dynamic_pointer_cast<LevelScoreMission>(mission)) return score;
        }
        return nullptr;
    }
};

}  // namespace lexiburst
