#include "round/missions/load_level_missions_cmd.h"

#include <exception>

#include "engine/core/log.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

void LoadLevelMissionsCmd::Execute() {
    const auto& level = LevelState::ActiveLevel();
    if (!level) {
        engine::Log::Error("No level to load");
        return;
    }
    try {
        LevelMissionState::ClearCurrentMissions();
        LevelMissionState::SetActiveMissions(level->targets);
    } catch (const std::exception& error) {
        // A listener of the missions' announcement failed; the level still
        // starts with the missions it has.
        engine::Log::Error(std::string("[WordBoardManager][LoadJsonLevelConfig] -> ") + error.what());
    }
}

}  // namespace lexiburst
