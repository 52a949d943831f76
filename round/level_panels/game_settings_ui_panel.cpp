/*
 * Runs the in-level menu's restart and quit. A restart passes through a lives panel where lives
 * are enabled, then an interstitial, then a short delay, and ends the round with the Restart
 * reason before the panel is popped. Each callback along the way holds a Ref to the panel and does
 * nothing if the panel has gone.
 */
#include "round/level_panels/game_settings_ui_panel.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/start_up/game_state.h"
#include "host_bridge/ads/show_interstitial_ad_cmd.h"
#include "mechanics/tutorial/finish_tutorial_cmd.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_queries.h"
#include "meta/lives/player_lives_panels.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/game_end_reason.h"

namespace lexiburst {

void GameSettingsUIPanel::ConfigureFromData() {
    UIPanelCtrl::ConfigureFromData();
    engine::Button* button = restartButton.Get();
    if (!button) return;
    const GameMode mode = GameState::GetGameMode();
    // Set on every showing, because the game mode may differ from the last time; other modes hide
    // the button.
    button->sceneObject()->SetActive(mode == GameMode::Level || mode == GameMode::CustomLevel);
    // Every showing configures the panel again; the press must still
    // restart only once.
    if (_restartBound) return;
    _restartBound = true;
    button->onClick.Add([self = engine::Ref<GameSettingsUIPanel>(this)] {
        if (GameSettingsUIPanel* panel = self.Get()) panel->Restart();
    });
}

void GameSettingsUIPanel::Restart() {
    const engine::Ref<GameSettingsUIPanel> self(this);
    auto interstitial = [self] {
        if (GameSettingsUIPanel* panel = self.Get()) panel->TriggerRestartInterstitial();
    };
    // Without lives the interstitial comes at once. Otherwise it is handed as a callback to a
    // panel, chosen by whether the player has a life left to lose or must first add one.
    if (!PlayerLivesEnabled()) {
        interstitial();
    } else if (PlayerHasLivesLeftQry::Execute()) {
        ShowPlayerLoseLivesPanelCmd::Execute(interstitial, {});
    } else {
        ShowPlayerAddLivePanelCmd::Execute(interstitial, {}, {}, {});
    }
}

void GameSettingsUIPanel::TriggerRestartInterstitial() {
    const engine::Ref<GameSettingsUIPanel> self(this);
    ShowInterstitialAdCmd::Execute(InterstitialSettingsToRestart, [self] {
        if (GameSettingsUIPanel* panel = self.Get()) panel->OnAdCompleted();
    });
}

void GameSettingsUIPanel::OnAdCompleted() { StartRoutine(Retry()); }

// Goes straight to the delayed restart, with no lives panel and no interstitial.
void GameSettingsUIPanel::ConfirmRestart() { StartRoutine(Retry()); }

engine::Routine GameSettingsUIPanel::Retry() {
    co_await engine::WaitForSeconds{RetryDelaySeconds};
    engine::Log::Info("[GameSettingsUIPanel] Restarting the level");
    EndGameplayCmd::Execute(GameEndReason::Restart);
    PopPanel();
}

void GameSettingsUIPanel::QuitToMenu() {
    // A running tutorial is finished before the menu is loaded; other modes are left as they are.
    if (GameState::GetGameMode() == GameMode::Tutorial) {
        GameState::SetGameMode(GameMode::None);
        FinishTutorialCmd::Execute();
    }
    if (LoadSceneCtrl* loader = mainMenuLoadCtrl.Get()) loader->LoadScene("");
}

}  // namespace lexiburst
