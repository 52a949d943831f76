/*
 * Builds mission targets and hands them to the shared mission state, clearing the current missions
 * before setting the new ones. The list comes back as a reference, not a copy, so hold it only
 * until missions change again.
 */
#include "tests/round/missions/mission_test_helpers.h"

#include <utility>

namespace lexiburst::test {

std::shared_ptr<LevelTargetDataModel> Target(std::string type, std::string value, int amount, bool enabled) {
    auto target = std::make_shared<LevelTargetDataModel>();
    target->enabled = enabled;
    target->targetType = std::move(type);
    target->targetValue = std::move(value);
    target->value = amount;
    return target;
}

const LevelMissionState::MissionList& AssignMissions(std::vector<std::shared_ptr<LevelTargetDataModel>> targets) {
    LevelMissionState::ClearCurrentMissions();
    LevelMissionState::SetActiveMissions(std::move(targets));
    return LevelMissionState::ActiveMissions();
}

}  // namespace lexiburst::test
