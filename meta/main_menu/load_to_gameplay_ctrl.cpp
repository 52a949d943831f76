/*
 * Subscribes on enable, after the base class's own enabling, and answers the menu's event with a
 * scene load.
 */
#include "meta/main_menu/load_to_gameplay_ctrl.h"

#include "meta/main_menu/main_menu_events.h"

namespace lexiburst {

void LoadToGameplayCtrl::OnEnable() {
    LoadSceneCtrl::OnEnable();
    subscriptions() += MainMenuEvents::LoadToGameplay.Add([this] { LoadScene(""); });
}

}  // namespace lexiburst
