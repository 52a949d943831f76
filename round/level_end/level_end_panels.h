#pragma once

#include "foundation/ui/ui_panel_ctrl.h"

namespace lexiburst {

// The panels that close a round. The round flow pushes them by type; what
// each shows and offers is its own.

// "No moves left", shown first after a failed round; hands over to the
// failed panel after its display time.
class NoMovesLeftUIPanel : public UIPanelCtrl {};

// The failed round: what the player would give up, and the revive offer.
class LevelFailedUIPanel : public UIPanelCtrl {};

// The won round's first popup, before the celebration.
class LevelEndPopupCompletedUIPanel : public UIPanelCtrl {};

// The won round's summary: stars, rewards and the words played.
class LevelCompletedUIPanel : public UIPanelCtrl {};

}  // namespace lexiburst
