/*
 * Links the won round's popup to the celebration: the end of the interstitial pops the panel, and
 * the end of hiding raises the event that starts the celebration.
 */
#include "round/level_end/level_end_popup_completed_ui_panel.h"

#include <utility>

#include "board/events/game_events.h"
#include "host_bridge/ads/show_interstitial_ad_cmd.h"

namespace lexiburst {

void LevelEndPopupCompletedUIPanel::TriggerAd() {
    ShowInterstitialAdCmd::Execute(InterstitialGameEndWin, [self = engine::Ref<LevelEndPopupCompletedUIPanel>(this)] {
        if (LevelEndPopupCompletedUIPanel* panel = self.Get()) panel->OnAdComplete();
    });
}

void LevelEndPopupCompletedUIPanel::OnAdComplete() { PopPanel(); }

void LevelEndPopupCompletedUIPanel::HideComplete(Callback onHideComplete) {
    UIPanelCtrl::HideComplete(std::move(onHideComplete));
    // Raised last, after the base class has done its own hide work.
    GameEvents::TriggerLevelCelebrationSequence.Raise();
}

}  // namespace lexiburst
