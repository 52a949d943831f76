/*
 * Picks praise by word length: the text and the colour key both go through one set lookup. The
 * config behind it is fetched once and held in static state until the registered reset callback
 * clears it. The text is drawn at random, so two calls for one length can differ, while the set
 * and its colour stay the same.
 */
#include "presentation/feedback/feedback_text_state.h"

#include "engine/core/random.h"
#include "engine/core/reset_registry.h"
#include "presentation/feedback/get_feedback_config_qry.h"
#include "round/config/get_word_game_config_qry.h"

namespace lexiburst {

std::shared_ptr<FeedbackConfigDataModel> GetFeedbackConfigQry::Execute() {
    const auto config = GetWordGameConfigQry::Execute();
    return config ? config->feedbackConfig : nullptr;
}

const bool FeedbackTextState::_registered = engine::ResetRegistry::Register([] {
    _currentConfig = nullptr;
    _configTaken = false;
});

std::shared_ptr<FeedbackConfigDataModel> FeedbackTextState::CurrentConfig() {
    // The flag, not the pointer, records the fetch: a null config is remembered as well and not
    // asked for again before a reset.
    if (!_configTaken) {
        _currentConfig = GetFeedbackConfigQry::Execute();
        _configTaken = true;
    }
    return _currentConfig;
}

const FeedbackTextData* FeedbackTextState::GetFeedbackTextDataForWordLength(int wordLength) {
    // The returned pointer points into the config's own list. It outlives this local because
    // _currentConfig shares the record, but must not be kept across a reset.
    const auto config = CurrentConfig();
    if (!config || config->feedbackTextSets.empty()) return nullptr;
    const auto& sets = config->feedbackTextSets;
    for (const FeedbackTextData& set : sets)
        if (set.wordLength == wordLength) return &set;
    // With sets for 4 and 6, a length of 9 gets the 6 set, while 3 and the gap at 5 both get the 4
    // set.
    if (sets.back().wordLength < wordLength) return &sets.back();
    return &sets.front();
}

std::string FeedbackTextState::GetFeedbackTextForWordLength(int wordLength) {
    const FeedbackTextData* set = GetFeedbackTextDataForWordLength(wordLength);
    // A chosen set with no texts falls back too: there is nothing in it to draw.
    if (set && !set->textSet.empty())
        return set->textSet[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(set->textSet.size())))];
    return ProxyTexts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ProxyTexts.size())))];
}

std::optional<std::string> FeedbackTextState::GetFeedbackTextColorKeyForWordLength(int wordLength) {
    const FeedbackTextData* set = GetFeedbackTextDataForWordLength(wordLength);
    if (!set) return std::nullopt;
    return set->color;
}

}  // namespace lexiburst
