#pragma once

#include "foundation/ui/ui_panel_ctrl.h"

namespace lexiburst {

// A panel with the base's defaults and nothing of its own, for trying out
// panel set-ups in a scene.
class TestUIPanelCtrl : public UIPanelCtrl {};

}  // namespace lexiburst
