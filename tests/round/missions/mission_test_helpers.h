#pragma once

#include <memory>
#include <string>
#include <vector>

#include "round/level/level_target_data_model.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst::test {

std::shared_ptr<LevelTargetDataModel> Target(std::string type, std::string value, int amount, bool enabled = true);

// The round's missions become those of the targets, as a level load makes them.
const LevelMissionState::MissionList& AssignMissions(std::vector<std::shared_ptr<LevelTargetDataModel>> targets);

}  // namespace lexiburst::test
