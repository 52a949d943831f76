#pragma once

#include <functional>

#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace lexiburst {

// What the shop is opened with.
struct ShopPanelData : PanelData {
    bool showCloseButton = false;
    // Runs when the shop closes.
    std::function<void()> hideAction;
};

// The shop's panel. The offers and purchases are the shop's own; a scene
// that sells nothing yet has none, and opening the shop says so.
class ShopUIPanel : public UIPanelCtrl {};

}  // namespace lexiburst
