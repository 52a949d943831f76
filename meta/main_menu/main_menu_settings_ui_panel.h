#pragma once

#include "foundation/ui/ui_panel_ctrl.h"

namespace lexiburst {

// The main menu's settings popup: its buttons (legal pages, support, device
// id) are the scene's.
class MainMenuSettingsUIPanel : public UIPanelCtrl {};

}  // namespace lexiburst
