#include "meta/main_menu/load_to_gameplay_ctrl.h"

#include "meta/main_menu/main_menu_events.h"

namespace lexiburst {

void LoadToGameplayCtrl::OnEnable() {
    LoadSceneCtrl::OnEnable();
    _loadToken = MainMenuEvents::LoadToGameplay.Add([this] { LoadScene(""); }).Token();
}

void LoadToGameplayCtrl::OnDisable() {
    MainMenuEvents::LoadToGameplay.Remove(_loadToken);
    LoadSceneCtrl::OnDisable();
}

}  // namespace lexiburst
