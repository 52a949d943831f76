#include "round/hud_counters/set_game_mode_on_button_press_ctrl.h"

#include "engine/ui/button.h"

namespace lexiburst {

void SetGameModeOnButtonPressCtrl::Start() {
    engine::Button* target = button.Get();
    if (!target) return;
    // Held for the object's life: the button is this behaviour's own part of
    // the scene, so the handler never outlives what it touches.
    target->onClick.Add([self = engine::Ref<SetGameModeOnButtonPressCtrl>(this)] {
        if (SetGameModeOnButtonPressCtrl* ctrl = self.Get()) ctrl->OnClick();
    });
}

void SetGameModeOnButtonPressCtrl::OnClick() {
    if (disableButtonOnClick)
        if (engine::Button* target = button.Get()) target->interactable = false;
    GameState::SetGameMode(mode);
}

}  // namespace lexiburst
