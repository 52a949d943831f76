/*
 * Matches missions for the two inputs that are more than a single value. A played word is matched
 * through the progress preview, a mechanics container by running the single-value lookup for each
 * mechanic type with a value above 0 and merging the results.
 */
#include "round/missions/get_missions_matched_qry.h"

#include "round/missions/get_mission_potential_progress_from_played_word_qry.h"

namespace lexiburst {

GetMissionsMatchedQry::MissionList GetMissionsMatchedQry::ExecutePlayedWord(
    const std::shared_ptr<PlayedWordDataModel>& word, bool includeComplete) {
    MissionList matched;
    if (!word) return matched;
    for (const auto& mission : LevelMissionState::ActiveMissions()) {
        if (mission->IsComplete() && !includeComplete) continue;
        if (!std::dynamic_pointer_cast<LetterMission>(mission)) continue;
        // The preview applies the contribution config, so a letter found only in the extra cells
        // matches only when extra clears contribute.
        if (GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, word) > 0) matched.push_back(mission);
    }
    return matched;
}

GetMissionsMatchedQry::MissionList GetMissionsMatchedQry::ExecuteMechanicsContainer(
    const MechanicsContainer& container, bool includeComplete) {
    MissionList matched;
    for (const auto& [type, value] : container.mechanicValues()) {
        if (!value || value->value <= 0) continue;
        for (const auto& mission : Execute<MechanicType>(type, includeComplete)) {
            if (std::find(matched.begin(), matched.end(), mission) == matched.end()) matched.push_back(mission);
        }
    }
    return matched;
}

}  // namespace lexiburst
