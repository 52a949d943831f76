/*
 * Leaves the current round for a replay, the next level or the main menu. Each way out resets the
 * round's state before asking for the scene, so the new scene does not start on leftovers of the
 * old round.
 */
#include "round/gameplay_ending/leave_gameplay_cmds.h"

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_management_constants.h"
#include "foundation/start_up/game_state.h"
#include "round/gameplay_ending/reset_after_gameplay_cmd.h"
#include "round/gameplay_ending/reset_before_gameplay_cmd.h"
#include "round/gameplay_ending/gameplay_success_cmds.h"
#include "round/level/level_state.h"
#include "round/level/load_current_level_config_cmd.h"
#include "round/progression/chapter_progression_state.h"

namespace lexiburst {

namespace {

// The round flow always shows and hides the loading screen.
void LoadScene(std::string_view sceneName) {
    SceneLoadingManager* manager = SceneLoadingManager::Instance();
    if (!manager) {
        // The callers have already reset the round by now, so without a manager the old scene
        // stays up with its state reset.
        engine::Log::Error("[LX-319] No SceneLoadingManager to load \"" + std::string(sceneName) + "\"");
        return;
    }
    manager->LoadScene(std::string(sceneName), true, true);
}

}  // namespace

void RestartLevelCmd::Execute() {
    const auto mode = GameState::GetGameMode();
    if (mode == GameMode::Level || mode == GameMode::CustomLevel)
        ChapterProgressionState::ModifyLevelAttempts(LevelState::ActiveLevelIndex, +1);
    ResetAfterGameplayCmd::Execute();
    // Has to run before SetGameMode(), because it reads the current mode to decide whether there
    // is a session to drop.
    ResetGameplayProgressionCmd::Execute(false);
    ResetBeforeGameplayCmd::Execute();
    GameState::SetGameMode(GameMode::Level);
    LoadScene(SceneManagementConstants::Scene_Gameplay);
}

void LoadNextLevelCmd::Execute() {
    ResetAfterGameplayCmd::Execute();
    // The level config is loaded before the scene is requested, so gameplay starts with the new
    // level in place.
    LoadCurrentLevelConfigCmd::Execute();
    GameState::SetGameMode(GameMode::Level);
    LoadScene(SceneManagementConstants::Scene_Gameplay);
}

void ExitGameplayCmd::Execute() {
    ResetAfterGameplayCmd::Execute();
    LoadScene(SceneManagementConstants::Scene_MainMenu);
}

}  // namespace lexiburst
