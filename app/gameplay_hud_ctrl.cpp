/*
 * Writes the score total into the HUD text at Start and on each ScoreAdded event, rereading
 * LevelScoreState so the amount in the event can be ignored.
 */
#include "app/gameplay_hud_ctrl.h"

#include <string>

#include "board/events/game_events.h"
#include "board/scoring/level_score_state.h"

namespace lexiburst::app {

void GameplayHudCtrl::OnEnable() {
    subscriptions() += GameEvents::ScoreAdded.Add([this](int) { RefreshScore(); });
}

void GameplayHudCtrl::Start() { RefreshScore(); }

void GameplayHudCtrl::RefreshScore() {
    if (engine::Text* text = scoreText.Get()) text->text = "Score " + std::to_string(LevelScoreState::CurrentScore());
}

}  // namespace lexiburst::app
