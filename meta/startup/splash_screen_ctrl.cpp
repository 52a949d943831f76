/*
 * Start, in the header, launches Initialise, which raises the loading bar, polls the start-up task
 * once a frame and then awaits InitialisationComplete to pick the next scene. If the steps are
 * missing or fail, the routine logs and ends, so no scene is opened from here. Awake hands over
 * the coin-fly configuration separately, and a missing one does not stop the start-up.
 */
#include "meta/startup/splash_screen_ctrl.h"

#include "engine/core/log.h"
#include "engine/tasks/task.h"
#include "foundation/scenes/load_scene_ctrl.h"
#include "foundation/scenes/scene_management_events.h"
#include "foundation/start_up/game_state.h"
#include "foundation/start_up/initialisation_ctrl.h"
#include "mechanics/tutorial/load_tutorial_cmd.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "round/level/load_current_level_config_cmd.h"

namespace lexiburst {

void SplashScreenCtrl::Awake() {
    if (!coinFlyEffectConfig) {
        engine::Log::Error("[SplashScreenCtrl] CoinFlyEffectConfig is not assigned.");
        return;
    }
    CoinFlyService::Configure(coinFlyEffectConfig);
}

engine::Routine SplashScreenCtrl::Initialise() {
    SceneManagementEvents::SetSceneLoadingBarActive.Raise(true);
    co_await engine::NextFrame{};
    InitialisationCtrl* steps = initialisationControl.Get();
    if (!steps) {
        engine::Log::Error("[SplashScreenCtrl] No start-up steps to run");
        co_return;
    }
    engine::Task<> run = steps->Initialise();
    while (!run.IsCompleted()) co_await engine::NextFrame{};
    // The polling loop ends on failure as well as on success, so the outcome must be tested before
    // a scene is opened.
    if (!run.IsCompletedSuccessfully()) {
        engine::Log::Exception(run.Exception(), "[SplashScreenCtrl] The start-up steps failed");
        co_return;
    }
    co_await InitialisationComplete();
}

engine::Routine SplashScreenCtrl::InitialisationComplete() {
    if (TutorialState::HasCompletedTutorial()) {
        if (LoadSceneCtrl* menu = loadSceneMainMenu.Get()) menu->LoadScene("");
        co_return;
    }
    // The task's own result is not read: the game mode checked after the wait tells whether the
    // tutorial is in force.
    engine::Task<> tutorial = LoadTutorialCmd::Execute();
    while (!tutorial.IsCompleted()) co_await engine::NextFrame{};
    // A tutorial that cannot be loaded leaves the game in Level mode, at the
    // first level, which must then be the level to play.
    if (GameState::GetGameMode() != GameMode::Tutorial) LoadCurrentLevelConfigCmd::Execute();
    if (LoadSceneCtrl* gameplay = loadSceneGameplay.Get()) gameplay->LoadScene("");
}

}  // namespace lexiburst
