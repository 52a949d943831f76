#pragma once

#include "foundation/ui/ui_panel_ctrl.h"

namespace lexiburst {

// The failed round's end popup; it has no behaviour of its own.
class LevelEndPopupFailedUIPanel : public UIPanelCtrl {};

}  // namespace lexiburst
