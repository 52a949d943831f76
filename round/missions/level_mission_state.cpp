/*
 * Holds the round's missions as an ordered list and as a lookup by target type, both sharing the
 * same mission objects. GetMissionsMatchedQry reads the lookup for single values, so a change to
 * the list must be followed by SetMissionsByType.
 */
#include "round/missions/level_mission_state.h"

#include <algorithm>

#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/spawning/get_mechanic_missions_remaining_progress_qry.h"
#include "round/missions/get_missions_matched_qry.h"
#include "round/missions/load_mission_from_json_str_qry.h"
#include "round/missions/set_mission_colours_cmd.h"

namespace lexiburst {

namespace {

// What the missions of a mechanic kind still need, completed ones as 0: the
// spawn rules hold back items the missions no longer want.
std::vector<int> MechanicMissionsRemainingProgress(MechanicType type) {
    std::vector<int> remaining;
    // Completed missions are asked for too, so each mission of the type keeps an entry: one
    // complete and one at 1 of 3 give 0 and 2.
    for (const auto& mission : GetMissionsMatchedQry::Execute(type, true))
        remaining.push_back(mission->IsComplete() ? 0 : std::max(0, mission->ProgressLeft()));
    return remaining;
}

}  // namespace

void LevelMissionState::SetActiveMissions(const TargetList& targets) {
    auto missions = LoadMissionFromJsonStrQry::Execute(targets);
    if (!missions) {
        engine::Log::Error("[WordBoardManager][LoadJsonLevelConfig] -> the level has no targets");
        return;
    }
    // New missions are appended, so a caller that wants only the new level's must call
    // ClearCurrentMissions first, as LoadLevelMissionsCmd does.
    _activeMissions.insert(_activeMissions.end(), missions->begin(), missions->end());
    SetMissionColoursCmd::Execute();
    SetMissionsByType();
    GetMechanicMissionsRemainingProgressQry::SetSource(MechanicMissionsRemainingProgress);
    // Raised last, so that listeners find the colours, the lookup and the spawn rules' source in
    // place.
    GameEvents::MissionsAssigned.Raise();
}

void LevelMissionState::SetMissionsByType() {
    _missionsByType.clear();
    for (const auto& mission : _activeMissions) {
        MissionList& list = _missionsByType[mission->TargetType()];
        // The search compares pointers: two separate missions with equal targets both stay in the
        // group.
        if (std::find(list.begin(), list.end(), mission) == list.end()) list.push_back(mission);
    }
}

void LevelMissionState::ResetCurrentMissions() {
    // A handler may clear the list: walk a copy.
    const MissionList missions = _activeMissions;
    for (const auto& mission : missions) mission->Reset();
    SetMissionsByType();
}

void LevelMissionState::ClearCurrentMissions() {
    _activeMissions.clear();
    _missionsByType.clear();
}

void LevelMissionState::ConfigureForLevel() {
    if (GameState::PreviousGameMode() != GameMode::Tutorial) ResetCurrentMissions();
}

bool LevelMissionState::AllMissionsComplete() {
    return std::all_of(_activeMissions.begin(), _activeMissions.end(),
                       [](const auto& mission) { return mission->IsComplete(); });
}

}  // namespace lexiburst
