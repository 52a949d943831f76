/*
 * Hands the configured tile visuals to the active letter missions, with one index into the sets
 * that stops at the last one.
 */
#include "round/missions/set_mission_colours_cmd.h"

#include <algorithm>

#include "board/tiles/get_tile_colour_config_qry.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

void SetMissionColoursCmd::Execute() {
    const auto& missions = LevelMissionState::ActiveMissions();
    if (missions.empty()) return;
    const auto colors = GetTileColourConfigQry::Execute();
    if (!colors || colors->missionTileVisuals.empty()) return;
    const auto& sets = colors->missionTileVisuals;
    // Both lists are non-empty here, so neither subtraction wraps. Five letter missions and three
    // sets give a limit of 2 and the sets 0, 1, 2, 2, 2.
    const std::size_t limit = std::min(missions.size() - 1, sets.size() - 1);
    std::size_t index = 0;
    for (const auto& mission : missions) {
        // Other kinds of mission are passed over and use up no set.
        if (!dynamic_cast<LetterMission*>(mission.get())) continue;
        mission->AssignTileVisuals(sets[index]);
        if (index < limit) ++index;
    }
}

}  // namespace lexiburst
