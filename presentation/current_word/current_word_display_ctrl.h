#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/found_word.h"
#include "board/model/played_word_data_model.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "presentation/current_word/current_word_letter_anim_ctrl.h"
#include "presentation/current_word/current_word_particles_display_ctrl.h"
#include "presentation/current_word/current_word_score_display_ctrl.h"
#include "presentation/current_word/word_display_container.h"
#include "round/config/played_word_colors_config_data_model.h"

namespace lexiburst {

// The panel above the board: the word being traced (or the target word a
// hint names) with its score and multiplier, and after release the played
// word lingering with its score. Driven by the gameplay events; main thread.
class CurrentWordDisplayCtrl : public engine::Behaviour {
public:
    std::vector<WordDisplayContainer> _wordDisplayContainers;
    engine::Ref<CurrentWordParticlesDisplayCtrl> currentWordParticlesDisplay;
    engine::Ref<CurrentWordLetterAnimCtrl> letterAnimator;
    engine::Ref<CurrentWordScoreDisplayCtrl> scoreDisplayCtrl;
    std::shared_ptr<PlayedWordColorsConfigDataModel> playedWordColoursConfig;

    // "12 Pts".
    static std::string FormatScoreText(int score);
    // Empty under 2, else "x3".
    static std::string FormatMultiplierText(int multiplier);

    // Opens the played word's definition above the lingering word.
    void WordPressed();

    WordDisplayState State() const { return _wordDisplayState; }
    const std::string& TargetWord() const { return _targetWord; }
    const std::string& CurrentPlayedWord() const { return _currentPlayedWord; }
    // The first container of the state, in array order; none if there is none.
    const WordDisplayContainer* ContainerFor(WordDisplayState state) const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void SetWordDisplayState(WordDisplayState state);
    void CalculateMultiplier(const PlayedWordDataModel& playedWord);
    void SetCurrentWordText(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void SetCurrentWordText(bool clear);
    bool CheckAgainstTargetWord(std::size_t previousLength);
    void SetOnlyCurrentWordText(const std::string& text);
    void SetTargetWordText(const FoundWord& word);
    void ClearTargetWordText();
    void FinishPlayedWord(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void ClearAllWordDisplays();
    void HandleLetterEffects(const WordDisplayContainer& container, int index, bool isTarget);
    void SetTexts(WordDisplayState state, const std::string& word, const std::string& score,
                  const std::string& multiplier);
    void ClearScoreBar();

    WordDisplayState _wordDisplayState = WordDisplayState::CurrentWord;
    std::string _targetWord;
    std::string _currentPlayedWord;
    std::string _currentScore;
    std::string _currentMultiplier;
    int _currentScoreInt = 0;
    int _currentMultiplierInt = 0;
};

}  // namespace lexiburst
