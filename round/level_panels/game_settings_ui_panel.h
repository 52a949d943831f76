#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/scenes/load_scene_ctrl.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
}

namespace lexiburst {

// The in-level menu: restart the level (a life and an interstitial first,
// where they apply) or quit to the main menu.
class GameSettingsUIPanel : public UIPanelCtrl {
public:
    static constexpr const char* InterstitialSettingsToRestart = "settings_to_restart";
    static constexpr float RetryDelaySeconds = 0.2f;

    engine::Ref<LoadSceneCtrl> mainMenuLoadCtrl;
    engine::Ref<engine::Button> restartButton;

    void Restart();
    void TriggerRestartInterstitial();
    void OnAdCompleted();
    void ConfirmRestart();
    void QuitToMenu();

protected:
    void ConfigureFromData() override;

private:
    engine::Routine Retry();

    bool _restartBound = false;
};

}  // namespace lexiburst
