#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/reset_registry.h"
#include "round/level/level_target_data_model.h"
#include "round/missions/mission.h"

namespace lexiburst {

// The round's missions, in the order of the level's targets, and the same
// missions grouped by the type of their target value. Main thread.
struct LevelMissionState {
    using MissionList = std::vector<std::shared_ptr<Mission>>;
    using TargetList = std::optional<std::vector<std::shared_ptr<LevelTargetDataModel>>>;

    static const MissionList& ActiveMissions() { return _activeMissions; }
    static const std::map<std::type_index, MissionList>& MissionsByType() { return _missionsByType; }

    // Builds the targets' missions (restoring saved progress), gives the
    // letter missions their colours, groups them and raises
    // GameEvents.MissionsAssigned. A level without targets logs an error and
    // assigns nothing: it has no mission to win, so it counts as complete.
    static void SetActiveMissions(const TargetList& targets);
    static void SetMissionsByType();
    // Re-announces every mission's progress; nothing is reset in fact.
    static void ResetCurrentMissions();
    static void ClearCurrentMissions();
    // At the level's start, unless the tutorial has just handed over to it.
    static void ConfigureForLevel();
    // True for no missions.
    static bool AllMissionsComplete();

private:
    static inline MissionList _activeMissions;
    static inline std::map<std::type_index, MissionList> _missionsByType;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _activeMissions.clear();
        _missionsByType.clear();
    });
};

}  // namespace lexiburst
