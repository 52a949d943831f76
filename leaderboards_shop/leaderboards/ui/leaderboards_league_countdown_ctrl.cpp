/*
 * Shows and hides the countdown objects and keeps their text current while enabled. Refresh
 * decides visibility from the model and the timer, on enable and after each simulation update; a
 * tick only rewrites the text.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboards_league_countdown_ctrl.h"

#include <string>

#include "foundation/activity/player_activity_state.h"
#include "foundation/time/time_utils.h"
#include "leaderboards_shop/leaderboards/leaderboard_constants.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"

namespace lexiburst {

void LeaderboardsLeagueCountdownCtrl::OnEnable() {
    _simulationUpdate = LeaderboardEvents::SimulationUpdate.Add([this] { Refresh(); });
    _tick = LeaderboardEvents::LeagueTimerTick.Add([this](int seconds) { SetText(seconds); });
    // Shows the current state at once instead of waiting for the next event.
    Refresh();
}

void LeaderboardsLeagueCountdownCtrl::OnDisable() {
    _simulationUpdate = {};
    _tick = {};
}

void LeaderboardsLeagueCountdownCtrl::Refresh() {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    const std::string key(LeaderboardConstants::LeagueTimerKey);
    // All four must hold; a league without its timer stays hidden, and the text is then left as it
    // was.
    const bool running = data && data->initialised && data->league && PlayerActivityState::HasTimer(key);
    for (auto& object : objects)
        if (auto* shown = object.Get()) shown->SetActive(running);
    if (running) SetText(PlayerActivityState::GetTimeRemaining(key));
}

void LeaderboardsLeagueCountdownCtrl::SetText(int secondsRemaining) {
    if (auto* text = countdownText.Get()) text->SetText(TimeUtils::FormatSeconds(secondsRemaining));
}

}  // namespace lexiburst
