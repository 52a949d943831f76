/*
 * Saves the round in response to game events and restores it at start. Finished words and board
 * changes go through Save, which keeps at most one such save pending, while a finished powerup
 * starts a routine of its own. Both run SaveRoutine, which waits for the board to settle before it
 * writes.
 */
#include "presentation/autosave/level_progression_ctrl.h"

#include <utility>

#include "board/events/game_events.h"
#include "board/scoring/level_score_state.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/powerups/powerups_events.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

namespace {

bool InTutorial() { return GameState::GetGameMode() == GameMode::Tutorial; }

void RestoreSavedRound() {
    const auto session = LevelProgressionState::Session();
    if (!session) return;
    LevelScoreState::PlayedWordList words;
    words.reserve(session->playedWords.size());
    for (const auto& word : session->playedWords) {
        // Copies go into the score state, so the round does not share word objects with the saved
        // session. Null entries are skipped.
        if (word) words.push_back(word->Copy());
    }
    LevelScoreState::ClearAndAddPlayedWords(std::move(words));
    LevelScoreState::RestoreScore(session->score);
}

}  // namespace

void LevelProgressionCtrl::OnEnable() {
    subscriptions() += GameEvents::PlayedWordFinished.Add([this](const auto&) { PlayedWordFinished(); });
    subscriptions() += GameEvents::BoardModified.Add([this] { BoardModified(); });
    subscriptions() += PowerupsEvents::PowerupCompleted.Add([this](const std::string& id) { PowerupCompleted(id); });
}

void LevelProgressionCtrl::Start() { RestoreSavedRound(); }

void LevelProgressionCtrl::PlayedWordFinished() { Save(); }

void LevelProgressionCtrl::BoardModified() {
    // Only board changes are held back once the end has been triggered; a word that finishes after
    // that is still saved.
    if (GameplayEndingState::GameEndTriggered) return;
    Save();
}

void LevelProgressionCtrl::PowerupCompleted(const std::string& /*powerupId*/) {
    if (InTutorial()) return;
    StartRoutine(SaveRoutine());
}

void LevelProgressionCtrl::Save() {
    if (InTutorial()) return;
    // Restarting the wait merges a burst: a finished word and a board change in the same frame
    // lead to one save, not two.
    StopRoutine(_currentSaveCoroutine);
    _currentSaveCoroutine = StartRoutine(SaveRoutine());
}

engine::Routine LevelProgressionCtrl::SaveRoutine() {
    // Tested before waiting: a wait always costs a frame, and a save asked
    // for while nothing moves lands at the end of the frame it was asked in.
    while (DynamicGameElementState::DynamicGameElementsUpdating()) co_await engine::NextFrame{};
    // Lets the rest of the frame's changes happen first, so they are part of what is saved.
    co_await engine::WaitForEndOfFrame{};
    LevelProgressionState::Save();
}

}  // namespace lexiburst
