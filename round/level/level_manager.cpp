/*
 * Checks whether a level can be loaded, then loads its missions and configures it, in that order.
 * Scene start and the LoadLevelConfig event go through the same static method, so the same checks
 * apply to both.
 */
#include "round/level/level_manager.h"

#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "foundation/start_up/game_state.h"
#include "round/level/level_config_loaded_cmd.h"
#include "round/level/level_state.h"
#include "round/missions/load_level_missions_cmd.h"

namespace lexiburst {

void LevelManager::LoadLevelConfig() {
    if (GameState::GetGameMode() == GameMode::Tutorial) return;
    if (!LevelState::ActiveLevel()) {
        engine::Log::Error("No level to load");
        return;
    }
    // Coming from the tutorial, its last word has already been played against this level's
    // missions, so they are not loaded again.
    if (GameState::PreviousGameMode() != GameMode::Tutorial) LoadLevelMissionsCmd::Execute();
    LevelConfigLoadedCmd::Execute();
}

void LevelManager::OnEnable() {
    subscriptions() += GameEvents::LoadLevelConfig.Add([] { LoadLevelConfig(); });
}

void LevelManager::Start() {
    LoadLevelConfig();
    // Runs even when the load returned early, in the tutorial or without an active level.
    if (onStart) onStart();
}

}  // namespace lexiburst
