#include "app/gameplay_hud_ctrl.h"

#include <exception>
#include <string>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "board/validation/get_word_state_qry.h"
#include "engine/text/invariant_text.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color PlainWordColour{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color CorrectWordColour{0.45f, 0.9f, 0.45f, 1.0f};
constexpr engine::Color IncorrectWordColour{0.95f, 0.45f, 0.4f, 1.0f};

engine::Color ColourFor(const std::string& word) {
    // The word's state needs the dictionary and the assist settings; while
    // either is missing the word is shown plain rather than judged.
    try {
        switch (GetWordStateQry::Execute(word, false, nullptr)) {
            case WordState::Correct:
                return CorrectWordColour;
            case WordState::Incorrect:
                return IncorrectWordColour;
            case WordState::None:
            case WordState::PartiallyCorrect:
                break;
        }
    } catch (const std::exception&) {
    }
    return PlainWordColour;
}

}  // namespace

void GameplayHudCtrl::OnEnable() {
    subscriptions() += GameEvents::ScoreAdded.Add([this](int) { RefreshScore(); });
    subscriptions() += GameEvents::MovesModified.Add([this] { RefreshMoves(); });
    subscriptions() += GameEvents::SetCurrentPlayedWordText.Add(
        [this](const std::shared_ptr<PlayedWordDataModel>& word) { ShowCurrentWord(word); });
    subscriptions() += GameEvents::ClearCurrentPlayedWordText.Add([this] { ShowCurrentWord(nullptr); });
}

void GameplayHudCtrl::Start() {
    RefreshScore();
    RefreshMoves();
    ShowCurrentWord(nullptr);
}

void GameplayHudCtrl::RefreshScore() {
    if (engine::Text* text = scoreText.Get()) text->text = "Score " + std::to_string(LevelScoreState::CurrentScore());
}

void GameplayHudCtrl::RefreshMoves() {
    if (engine::Text* text = movesText.Get())
        text->text = "Moves " + std::to_string(LevelMovesState::MovesRemaining());
}

void GameplayHudCtrl::ShowCurrentWord(const std::shared_ptr<PlayedWordDataModel>& word) {
    engine::Text* text = currentWordText.Get();
    if (!text) return;
    if (!word || word->word.empty()) {
        text->text.clear();
        return;
    }
    text->text = engine::ToUpperInvariant(word->word);
    text->color = ColourFor(word->word);
}

void GameplayHudCtrl::ShowMessage(const std::string& message) {
    engine::Text* text = currentWordText.Get();
    if (!text) return;
    text->text = message;
    text->color = PlainWordColour;
}

}  // namespace lexiburst::app
