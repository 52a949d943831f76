#pragma once

#include <memory>
#include <string>
#include <vector>

#include "round/level/level_target_data_model.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst::test {

inline std::shared_ptr<LevelTargetDataModel> Target(std::string type, std::string value, int amount,
                                                    bool enabled = true) {
    auto target = std::make_shared<LevelTargetDataModel>();
    target->enabled = enabled;
    target->targetType = std::move(type);
    target->targetValue = std::move(value);
    target->value = amount;
    return target;
}

// The round's missions become those of the targets, as a level load makes them.
inline const LevelMissionState::MissionList& AssignMissions(std::vector<std::shared_ptr<LevelTargetDataModel>> targets) {
    LevelMissionState::ClearCurrentMissions();
    LevelMissionState::SetActiveMissions(std::move(targets));
    return LevelMissionState::ActiveMissions();
}

}  // namespace lexiburst::test
