/*
 * Saves the level in progress after played words and board changes. Both events call RequestSave,
 * which restarts a single pending routine, and that routine calls LevelProgressionState::Save once
 * its waits are over. A separate command takes the session's played words back into the score
 * state.
 */
#include "round/progression/level_progress_ctrl.h"

#include "board/events/game_events.h"
#include "board/scoring/level_score_state.h"
#include "foundation/start_up/game_state.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

void LevelProgressCtrl::OnEnable() {
    // A second registration would overwrite the tokens, and the first handlers could then no
    // longer be removed.
    if (_subscribed) return;
    _playedToken = GameEvents::PlayedWordFinished.Add([this](const auto&) { RequestSave(); });
    _modifiedToken = GameEvents::BoardModified.Add([this] { RequestSave(); });
    _subscribed = true;
}

void LevelProgressCtrl::OnDisable() {
    if (!_subscribed) return;
    GameEvents::PlayedWordFinished.Remove(_playedToken);
    GameEvents::BoardModified.Remove(_modifiedToken);
    _subscribed = false;
}

void LevelProgressCtrl::RequestSave() {
    if (GameplayEndingState::GameEndTriggered || GameState::GetGameMode() == GameMode::Tutorial) return;
    // The earlier routine is stopped first, so several requests during one wait end in a single
    // save.
    StopRoutine(_pending);
    _pending = StartRoutine(SaveWhenStill());
}

engine::Routine LevelProgressCtrl::SaveWhenStill() {
    co_await engine::WaitWhile{[] { return DynamicGameElementState::DynamicGameElementsUpdating(); }};
    co_await engine::WaitForEndOfFrame{};
    LevelProgressionState::Save();
}

void RestoreSavedPlayedWordsCmd::Execute() {
    const auto session = LevelProgressionState::Session();
    if (!session) return;
    LevelScoreState::PlayedWordList words;
    words.reserve(session->playedWords.size());
    for (const auto& word : session->playedWords) {
        // Null entries are dropped, so the restored list can be shorter than the saved one.
        if (word) words.push_back(word->Copy());
    }
    LevelScoreState::ClearAndAddPlayedWords(std::move(words));
}

}  // namespace lexiburst
