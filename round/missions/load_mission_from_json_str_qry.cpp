/*
 * Builds a new mission for each enabled target of a known type, in target order. If a saved round
 * is in progress, the first saved record that fits a target gives its progress back to the
 * mission, and completion is worked out again from that progress.
 */
#include "round/missions/load_mission_from_json_str_qry.h"

#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "foundation/enums/enum_utils.h"
#include "mechanics/model/mechanic_type_names.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

namespace {

// The result points into the progression data and owns nothing, so it should be held no longer
// than the load that asked for it.
const std::vector<ProgressionLevelTargetDataModel>* SavedTargets() {
    const auto& data = LevelProgressionService::ProgressionData();
    if (!data || !data->sessionLevelProgression) return nullptr;
    return &data->sessionLevelProgression->targets;
}

// The amount is part of the match: two targets that differ only in it keep
// their own progress. A saved record without a value (a score target) is
// matched by its type alone.
bool SavedMatches(const ProgressionLevelTargetDataModel& saved, const LevelTargetDataModel& target) {
    if (saved.value != target.value) return false;
    if (saved.targetValue.empty()) return saved.targetType == target.targetType;
    return engine::EqualsIgnoreCase(saved.targetType, target.targetType) &&
           engine::EqualsIgnoreCase(saved.targetValue, target.targetValue);
}

void RestoreProgress(Mission& mission, const LevelTargetDataModel& target,
                     const std::vector<ProgressionLevelTargetDataModel>& saved) {
    for (const ProgressionLevelTargetDataModel& entry : saved) {
        if (!SavedMatches(entry, target)) continue;
        // SetProgress caps at the target amount: a saved 7 for a target of 5 is restored as 5,
        // while a saved 3 stays 3 and leaves the mission open.
        mission.SetProgress(entry.progress);
        // SetProgress does not touch the completion flag; without this step a finished mission
        // would come back open at its full amount.
        if (mission.TargetMet()) mission.SetIsComplete();
        return;
    }
}

}  // namespace

std::shared_ptr<Mission> LoadMissionFromJsonStrQry::CreateMission(const LevelTargetDataModel& target) {
    // Type names are compared exactly, so a name in another letter case counts as unknown.
    if (target.targetType == "wordcontains") return std::make_shared<LetterMission>(target.targetValue, target.value);
    if (target.targetType == "levelscore") return std::make_shared<LevelScoreMission>(target.value);
    if (target.targetType == "collectable") {
        return std::make_shared<CollectableMission>(EnumUtils::GetTypeFromString<MechanicType>(target.targetValue),
                                                    target.value);
    }
    engine::Log::Error("No mission support found for: " + target.targetType);
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<Mission>>> LoadMissionFromJsonStrQry::Execute(
    const std::optional<std::vector<std::shared_ptr<LevelTargetDataModel>>>& targets) {
    // None and an empty result differ: a list whose targets are all disabled or unknown gives an
    // empty vector, which SetActiveMissions accepts and announces, while None makes it log an
    // error and stop.
    if (!targets || targets->empty()) return std::nullopt;
    const std::vector<ProgressionLevelTargetDataModel>* saved = SavedTargets();
    std::vector<std::shared_ptr<Mission>> missions;
    for (const auto& target : *targets) {
        if (!target || !target->enabled) continue;
        std::shared_ptr<Mission> mission = CreateMission(*target);
        if (!mission) continue;
        if (saved) RestoreProgress(*mission, *target, *saved);
        missions.push_back(std::move(mission));
    }
    return missions;
}

}  // namespace lexiburst
