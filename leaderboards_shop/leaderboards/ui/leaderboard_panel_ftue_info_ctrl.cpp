/*
 * Plays the panel's show and hide sequences and raises FtueInfoPanelClosed once the hide has
 * ended.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboard_panel_ftue_info_ctrl.h"

#include "leaderboards_shop/leaderboards/leaderboard_events.h"

namespace lexiburst {

void LeaderboardPanelFtueInfoCtrl::OnEnable() {
    if (auto* button = closeButton.Get()) _pressed = button->onClick.Add([this] { Close(); });
}

void LeaderboardPanelFtueInfoCtrl::Show() {
    // Lets a panel that was closed before be closed again.
    _closing = false;
    if (auto* show = showSequencer.Get()) show->Play();
}

void LeaderboardPanelFtueInfoCtrl::Close() {
    // A second press while the hide plays must not close it twice.
    if (_closing) return;
    _closing = true;
    auto* hide = hideSequencer.Get();
    if (!hide) {
        // With no hide sequence the event is raised at once, so listeners still hear of the close.
        LeaderboardEvents::FtueInfoPanelClosed.Raise();
        return;
    }
    hide->Play([] { LeaderboardEvents::FtueInfoPanelClosed.Raise(); });
}

}  // namespace lexiburst
