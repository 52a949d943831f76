#pragma once

#include "foundation/ui/ui_panel_ctrl.h"

namespace lexiburst {

// The won round's first popup: an interstitial, then the celebration.
class LevelEndPopupCompletedUIPanel : public UIPanelCtrl {
public:
    static constexpr const char* InterstitialGameEndWin = "game_end_win";

    void TriggerAd();
    void OnAdComplete();
    void HideComplete(Callback onHideComplete) override;
};

}  // namespace lexiburst
