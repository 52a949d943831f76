#pragma once

#include <vector>

#include "round/missions/level_mission_state.h"

namespace lexiburst {

// The targets of the open missions of one kind, in mission order, duplicates
// kept: Execute<LetterMission, std::string>() gives the letters still wanted,
// which the board generator and the invisible hand aim for.
struct GetTargetValuesForMissionTypeQry {
    template <typename TMission, typename TValue>
    static std::vector<TValue> Execute() {
        std::vector<TValue> values;
        for (const auto& mission : LevelMissionState::ActiveMissions()) {
            if (mission->IsComplete()) continue;
            if (const auto* typed = dynamic_cast<const TMission*>(mission.get()))
                values.push_back(static_cast<TValue>(typed->TargetValue()));
        }
        return values;
    }
};

}  // namespace lexiburst
