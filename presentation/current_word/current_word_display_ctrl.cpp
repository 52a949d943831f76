/*
 * Keeps the word panel in step with the gameplay events by switching between two states, the
 * current word and the lingering word. While tracing, each update stores the word, works out score
 * and multiplier, and compares the word with a target word if one is set. Finishing a word copies
 * the stored strings to the lingering container and has the score bar collect. The stored strings
 * outlive what is on screen, so blanking the display and clearing the stored word are separate
 * steps. Start must run its state switch before the containers' activation matches the state.
 */
#include "presentation/current_word/current_word_display_ctrl.h"

#include "board/events/game_events.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/text/invariant_text.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/definitions/show_word_definition_popup_cmd.h"
#include "round/config/get_word_game_config_qry.h"

namespace lexiburst {

namespace {

// The size test comes first, so a prefix longer than the text never matches: "PLANT" starts with
// "pla", but "PLA" does not start with "plant".
bool StartsWithIgnoreCase(const std::string& text, const std::string& prefix) {
    return prefix.size() <= text.size() && engine::EqualsIgnoreCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

void SetText(const engine::Ref<engine::Text>& target, const std::string& value) {
    if (engine::Text* text = target.Get()) text->text = value;
}

// Letters no further tracing can turn into a playable word earn nothing, so
// they show no score: a score would promise a word the release refuses.
bool HeldLettersCanScore() {
    const GameplayTileInputManager* input = GameplayTileInputManager::Instance();
    // With no input manager there is no word state to ask, and the score is shown.
    return !input || input->HeldWordState() != WordState::Incorrect;
}

}  // namespace

std::string CurrentWordDisplayCtrl::FormatScoreText(int score) { return std::to_string(score) + " " + "Pts"; }

std::string CurrentWordDisplayCtrl::FormatMultiplierText(int multiplier) {
    // A multiplier of 1 or less changes nothing worth showing, so it gives an empty string; 3
    // gives "x3".
    return multiplier < 2 ? std::string() : "x" + std::to_string(multiplier);
}

const WordDisplayContainer* CurrentWordDisplayCtrl::ContainerFor(WordDisplayState state) const {
    for (const WordDisplayContainer& container : _wordDisplayContainers)
        if (container.state == state) return &container;
    return nullptr;
}

void CurrentWordDisplayCtrl::OnEnable() {
    subscriptions() += GameEvents::SetCurrentPlayedWordText.Add(
        [this](const std::shared_ptr<PlayedWordDataModel>& word) { SetCurrentWordText(word); });
    subscriptions() += GameEvents::SetTargetWordText.Add([this](const FoundWord& word) { SetTargetWordText(word); });
    subscriptions() += GameEvents::PlayedWordFinished.Add(
        [this](const std::shared_ptr<PlayedWordDataModel>& word) { FinishPlayedWord(word); });
    subscriptions() += GameEvents::ClearTargetWordText.Add([this] { ClearTargetWordText(); });
    subscriptions() += GameEvents::ClearAllWordDisplays.Add([this] { ClearAllWordDisplays(); });
    // A word already found, like one of a banned length below, only blanks the display and score
    // bar; the stored word stays. ClearCurrentPlayedWordText passes true and empties the stored
    // strings as well.
    subscriptions() += GameEvents::WordAlreadyFound.Add([this](const std::string&) { SetOnlyCurrentWordText(""); });
    subscriptions() += GameEvents::ClearCurrentPlayedWordText.Add([this] { SetCurrentWordText(true); });
    subscriptions() += GameEvents::LevelConstraintViolatedWordLength.Add(
        [this](const std::string&) { SetOnlyCurrentWordText(""); });
}

void CurrentWordDisplayCtrl::Start() {
    // A game config replaces the field even if its own colours are null; with no config the field
    // keeps what it already held.
    if (const auto config = GetWordGameConfigQry::Execute()) playedWordColoursConfig = config->playedWordColorsConfig;
    if (playedWordColoursConfig) {
        const WordDisplayContainer* current = ContainerFor(WordDisplayState::CurrentWord);
        if (engine::Text* text = current ? current->wordText.Get() : nullptr;
            text && playedWordColoursConfig->playedWordColourProfile)
            playedWordColoursConfig->playedWordColourProfile->Apply(*text);
        const WordDisplayContainer* linger = ContainerFor(WordDisplayState::LingerWord);
        if (engine::Text* text = linger ? linger->wordText.Get() : nullptr;
            text && playedWordColoursConfig->lingerWordColourProfile)
            playedWordColoursConfig->lingerWordColourProfile->Apply(*text);
    }
    // Off the state first, so that switching applies the activation once.
    _wordDisplayState = WordDisplayState::LingerWord;
    SetWordDisplayState(WordDisplayState::CurrentWord);
}

void CurrentWordDisplayCtrl::SetWordDisplayState(WordDisplayState state) {
    // Setting the same state again does nothing, not even the activation. Callers that need the
    // activation applied regardless first move _wordDisplayState off the wanted value.
    if (_wordDisplayState == state) return;
    _wordDisplayState = state;
    for (const WordDisplayContainer& container : _wordDisplayContainers) {
        engine::RectTransform* parent = container.parent.Get();
        if (!parent) continue;
        // A container marked dontDisable stays active in both states.
        parent->sceneObject()->SetActive(container.state == state || container.dontDisable);
    }
    // The lingering word has no multiplier text, as its score already includes the multiplier
    // where one applies.
    if (state == WordDisplayState::LingerWord) SetTexts(WordDisplayState::LingerWord, _currentPlayedWord, _currentScore, "");
}

void CurrentWordDisplayCtrl::SetTexts(WordDisplayState state, const std::string& word, const std::string& score,
                                      const std::string& multiplier) {
    const WordDisplayContainer* container = ContainerFor(state);
    if (!container) return;
    SetText(container->wordText, word);
    SetText(container->scoreText, score);
    SetText(container->multiplierText, multiplier);
}

// With the mechanic on and multiplying scores, a score of 12 with a total multiplier of 3 and a
// word multiplier of 2 shows "36 Pts" and "x3" when the total is used, else "24 Pts" and "x2".
// Otherwise it shows a bare "12", and FinishPlayedWord adds the "Pts" on release.
void CurrentWordDisplayCtrl::CalculateMultiplier(const PlayedWordDataModel& playedWord) {
    const auto config = GetConfigForMechanicQry::Execute<MultiplierConfigDataModel>(MechanicType::Multiplier);
    if (config && config->enabled && config->multipliesScore) {
        const int multiplier = config->scoreUsesTotalMultiplier ? playedWord.multiplier : playedWord.wordMultiplier;
        _currentScoreInt = playedWord.score * multiplier;
        _currentMultiplierInt = multiplier;
        _currentScore = FormatScoreText(_currentScoreInt);
        _currentMultiplier = FormatMultiplierText(_currentMultiplierInt);
    } else {
        _currentScore = std::to_string(playedWord.score);
        _currentMultiplier.clear();
        _currentScoreInt = playedWord.score;
    }
}

void CurrentWordDisplayCtrl::SetCurrentWordText(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!playedWord) {
        SetCurrentWordText(false);
        return;
    }
    // The old length has to be read before the word is overwritten: comparing the two tells an
    // added letter from one taken away.
    const std::size_t previousLength = _currentPlayedWord.size();
    _currentPlayedWord = playedWord->word;
    CalculateMultiplier(*playedWord);
    const bool scores = HeldLettersCanScore();
    if (!scores) {
        _currentScore.clear();
        _currentMultiplier.clear();
        // Zeroed along with the strings, because FinishPlayedWord rebuilds the score text from any
        // value above 0.
        _currentScoreInt = 0;
    }
    // True means the target word is on display and its letter effects are done. On false the
    // traced word is written here, also replacing the text a dropped target has just blanked.
    if (!CheckAgainstTargetWord(previousLength)) {
        SetWordDisplayState(WordDisplayState::CurrentWord);
        SetTexts(WordDisplayState::CurrentWord, _currentPlayedWord, _currentScore, _currentMultiplier);
        // Letters taken away play nothing.
        if (previousLength < _currentPlayedWord.size())
            if (const WordDisplayContainer* container = ContainerFor(WordDisplayState::CurrentWord))
                HandleLetterEffects(*container, static_cast<int>(_currentPlayedWord.size()) - 1, false);
    }
    if (!scores) {
        ClearScoreBar();
    } else if (CurrentWordScoreDisplayCtrl* score = scoreDisplayCtrl.Get()) {
        score->UpdateScoreAndMultiplier(playedWord);
    }
}

// Blanks the display and score bar either way; with clear the stored word, score and multiplier
// strings go too, while the target word is kept.
void CurrentWordDisplayCtrl::SetCurrentWordText(bool clear) {
    SetOnlyCurrentWordText("");
    if (!clear) return;
    _currentPlayedWord.clear();
    _currentScore.clear();
    _currentMultiplier.clear();
}

// Keeps the whole target word on screen while the traced letters are a prefix of it, ignoring
// case. With target "PLANT" and "PLA" traced, "PLANT" stays and index 2 pops; "PLX" drops the
// target. An empty trace returns false but leaves the target set.
bool CurrentWordDisplayCtrl::CheckAgainstTargetWord(std::size_t previousLength) {
    if (_targetWord.empty() || _currentPlayedWord.empty()) return false;
    if (!StartsWithIgnoreCase(_targetWord, _currentPlayedWord)) {
        // Raised as an event rather than cleared directly, so other listeners hear of it too; this
        // panel's own subscription empties _targetWord.
        GameEvents::ClearTargetWordText.Raise();
        return false;
    }
    SetTexts(WordDisplayState::CurrentWord, _targetWord, _currentScore, _currentMultiplier);
    // On the target word a letter taken away pops too.
    if (_currentPlayedWord.size() != previousLength)
        if (const WordDisplayContainer* container = ContainerFor(WordDisplayState::CurrentWord))
            HandleLetterEffects(*container, static_cast<int>(_currentPlayedWord.size()) - 1, true);
    return true;
}

void CurrentWordDisplayCtrl::SetOnlyCurrentWordText(const std::string& text) {
    SetTexts(WordDisplayState::CurrentWord, text, "", "");
    ClearScoreBar();
}

void CurrentWordDisplayCtrl::ClearScoreBar() {
    if (CurrentWordScoreDisplayCtrl* score = scoreDisplayCtrl.Get()) score->ClearAndResetScoreBar();
}

void CurrentWordDisplayCtrl::SetTargetWordText(const FoundWord& word) {
    // The target is shown without score or multiplier until a traced prefix supplies them.
    _targetWord = word.word;
    SetTexts(WordDisplayState::CurrentWord, _targetWord, "", "");
    SetWordDisplayState(WordDisplayState::CurrentWord);
}

void CurrentWordDisplayCtrl::ClearTargetWordText() {
    _targetWord.clear();
    // While a word lingers, the target is forgotten but no text is touched.
    if (_wordDisplayState == WordDisplayState::CurrentWord) SetTexts(WordDisplayState::CurrentWord, "", "", "");
}

void CurrentWordDisplayCtrl::FinishPlayedWord(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    // In the tutorial, or with no stored word, nothing lingers: the panel is emptied and returns
    // to the current word state.
    if (GameState::GetGameMode() == GameMode::Tutorial || _currentPlayedWord.empty()) {
        _currentScore.clear();
        _currentMultiplier.clear();
        _currentPlayedWord.clear();
        _targetWord.clear();
        SetOnlyCurrentWordText("");
        SetWordDisplayState(WordDisplayState::CurrentWord);
        ClearScoreBar();
        return;
    }
    if (_currentScoreInt > 0) _currentScore = FormatScoreText(_currentScoreInt);
    // Written before the switch because SetWordDisplayState returns early when a word already
    // lingers, and the new word would then not appear.
    SetTexts(WordDisplayState::LingerWord, _currentPlayedWord, _currentScore, "");
    SetWordDisplayState(WordDisplayState::LingerWord);
    if (CurrentWordScoreDisplayCtrl* score = scoreDisplayCtrl.Get()) score->CollectScore(playedWord);
}

void CurrentWordDisplayCtrl::ClearAllWordDisplays() {
    _targetWord.clear();
    _currentPlayedWord.clear();
    _currentScore.clear();
    _currentMultiplier.clear();
    for (const WordDisplayContainer& container : _wordDisplayContainers) {
        SetText(container.wordText, "");
        SetText(container.scoreText, "");
        SetText(container.multiplierText, "");
    }
    // Off the state switched to, so that the activation is applied whatever
    // the state was: moving off a lingering state would land on the current
    // one and switch nothing, leaving the lingering word shown.
    _wordDisplayState = WordDisplayState::LingerWord;
    SetWordDisplayState(WordDisplayState::CurrentWord);
    ClearScoreBar();
}

// The order matters: the layout is rebuilt, then the mesh, and only then do the particles and the
// animator look up the character at the index, so that they find the letter just written. Both
// accept a null text and do nothing.
void CurrentWordDisplayCtrl::HandleLetterEffects(const WordDisplayContainer& container, int index, bool isTarget) {
    engine::Text* text = container.wordText.Get();
    if (engine::RectTransform* parent = container.parent.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    if (text) text->ForceMeshUpdate();
    if (CurrentWordParticlesDisplayCtrl* particles = currentWordParticlesDisplay.Get())
        particles->PlayParticleAtIndexOnText(text, index, isTarget);
    if (CurrentWordLetterAnimCtrl* animator = letterAnimator.Get()) animator->AnimateCharacter(text, index);
}

void CurrentWordDisplayCtrl::WordPressed() {
    if (_currentPlayedWord.empty()) return;
    const WordDisplayContainer* linger = ContainerFor(WordDisplayState::LingerWord);
    engine::Text* text = linger ? linger->wordText.Get() : nullptr;
    if (!text) return;
    const auto* rect = text->sceneObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect bounds = rect->rect();
    // The middle of the top edge in the text's local space: a centre at (0, 0) and a height of 40
    // give (0, 20). It goes through world space to the screen point where the popup is opened.
    const engine::Vector3 local{bounds.center().x, bounds.center().y + bounds.height * 0.5f, 0.0f};
    const engine::Vector3 world = text->sceneObject()->transform().TransformPoint(local);
    const GameplayCameraManager* cameras = GameplayCameraManager::Instance();
    const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
    if (!camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    ShowWordDefinitionPopupCmd::Execute(_currentPlayedWord, {screen.x, screen.y}, "Game_Screen");
}

}  // namespace lexiburst
