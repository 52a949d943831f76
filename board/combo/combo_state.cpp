/*
 * Tracks the run of long words in static state and adds the combo bonus to each qualifying word's
 * score. ConfigureForLevel loads the configuration and any saved progress, and must run before
 * PlayWord has any effect. PlayWord then moves between the activation states through
 * ChangeActivationState, which restarts the shared moves counter, and pays through
 * AddScoreForCurrentCombo. The counter counts long words while arming and short words while
 * deactivating.
 */
#include "board/combo/combo_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/progression/level_progression_service.h"
#include "round/stats/game_stats.h"

namespace lexiburst {

std::shared_ptr<ComboConfigDataModel> GetComboConfigQry::Execute() {
    const auto config = GetWordGameConfigQry::Execute();
    return config ? config->comboConfig : nullptr;
}

void ComboState::Clear() {
    CurrentConfig.reset();
    HighestCombo = 0;
    _activationState = ComboActivationState::None;
    _movesCounter = 0;
    _currentCombo = 0;
}

void ComboState::ConfigureForLevel() {
    // The order matters: Reset drops the configuration and loads the saved combo, and
    // ResumeSavedActivation needs both the new configuration and that combo.
    Reset();
    CurrentConfig = GetComboConfigQry::Execute();
    ResumeSavedActivation();
}

void ComboState::ResumeSavedActivation() {
    const auto& progression = LevelProgressionService::ProgressionData();
    const auto session = progression ? progression->sessionLevelProgression : nullptr;
    if (!session || _currentCombo <= 0) return;
    // A missing state becomes -1, which fails the range test below just as None does, so both fall
    // back to the count.
    const int saved = session->comboActivationState.value_or(-1);
    if (saved > static_cast<int>(ComboActivationState::None) &&
        saved <= static_cast<int>(ComboActivationState::Deactivating)) {
        // Set directly instead of through ChangeActivationState, which would zero the counter and
        // raise the event.
        _activationState = static_cast<ComboActivationState>(saved);
        _movesCounter = std::max(0, session->comboMovesCounter);
        return;
    }
    // A save that kept only the count: a count that reached the activation
    // threshold was active, a smaller one was still arming.
    if (!CurrentConfig || !CurrentConfig->enabled) return;
    if (_currentCombo >= CurrentConfig->comboBeforeActivation) {
        _activationState = ComboActivationState::Activated;
    } else {
        _activationState = ComboActivationState::Activating;
        // With a threshold of 3 and a saved combo of 2 the counter resumes at 2, so the next long
        // word activates the combo.
        _movesCounter = _currentCombo;
    }
}

void ComboState::Reset() {
    CurrentConfig.reset();
    const auto& progression = LevelProgressionService::ProgressionData();
    if (progression && progression->sessionLevelProgression) {
        _currentCombo = progression->sessionLevelProgression->combo;
        engine::Log::Info("[LX-557] - Loaded Combo: " + std::to_string(_currentCombo));
    } else {
        _currentCombo = 0;
    }
    _movesCounter = 0;
    HighestCombo = 0;
    _activationState = ComboActivationState::None;
}

void ComboState::ChangeActivationState(ComboActivationState state) {
    if (state == _activationState) return;
    _activationState = state;
    if (state == ComboActivationState::None) _currentCombo = 0;
    _movesCounter = 0;
    // Raised last, so listeners already see the new state, counter and combo.
    ComboEvents::ComboProgressionStateChanged.Raise(state);
}

void ComboState::PlayWord(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!CurrentConfig || !CurrentConfig->enabled || !playedWord || playedWord->wordPath.empty()) return;
    const auto tiles = static_cast<std::int64_t>(playedWord->wordPath.size());

    if (tiles < CurrentConfig->minWordLengthForCombo) {
        switch (_activationState) {
            case ComboActivationState::None:
                return;
            case ComboActivationState::Activating:
                ChangeActivationState(ComboActivationState::None);
                return;
            case ComboActivationState::Activated:
            case ComboActivationState::Deactivating:
                // The first short word enters Deactivating and zeroes the counter; later ones
                // change nothing here, so the count builds up. With movesBeforeComboResets 2, the
                // first short word still earns the bonus and the second resets the combo without
                // one. With 0 or 1 the first already resets it.
                ChangeActivationState(ComboActivationState::Deactivating);
                ++_movesCounter;
                if (_movesCounter < CurrentConfig->movesBeforeComboResets) {
                    AddScoreForCurrentCombo(playedWord);
                } else {
                    ChangeActivationState(ComboActivationState::None);
                }
                return;
        }
        return;
    }

    // Stops at the largest int instead of overflowing.
    if (_currentCombo < std::numeric_limits<int>::max()) ++_currentCombo;
    if (_activationState != ComboActivationState::Activated) {
        // A long word during Deactivating also lands here: the combo value is kept, but arming
        // starts again from zero.
        ChangeActivationState(ComboActivationState::Activating);
        ++_movesCounter;
        // While arming, the combo grows without a bonus, a highest value or a progress event. A
        // threshold of 0 or 1 activates on the first long word.
        if (_movesCounter < CurrentConfig->comboBeforeActivation) return;
        ChangeActivationState(ComboActivationState::Activated);
    }

    bool isNewHighest = false;
    if (_currentCombo > HighestCombo) {
        HighestCombo = _currentCombo;
        isNewHighest = true;
        // Listeners run before the round statistics receive the new maximum.
        ComboEvents::ComboHighscoreProgressed.Raise(HighestCombo);
        GameStats::RoundStatsData.maxCombo = HighestCombo;
    }
    engine::Log::Info("[ComboState][PlayWord][LX-557] -> _currentCombo: " + std::to_string(_currentCombo));
    // Raised before the bonus is added, so listeners see the word's score without it.
    ComboEvents::ComboProgressed.Raise(_currentCombo, playedWord, isNewHighest);
    AddScoreForCurrentCombo(playedWord);
}

void ComboState::AddScoreForCurrentCombo(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!playedWord || !CurrentConfig || !CurrentConfig->enabled) return;
    const auto& factors = CurrentConfig->scorePerComboLevel;
    // An empty factor list pays nothing, like a missing one; a combo below 1
    // (a bad saved value) has no level to look up.
    if (factors.empty() || _currentCombo <= 0) return;
    // With factors {0, 0, 5, 10}, combo 2 pays 2 x 5 = 10, and combo 7 uses the last entry for 70,
    // or 50 under a cap of 50.
    const auto level = std::min<std::size_t>(static_cast<std::size_t>(_currentCombo), factors.size() - 1);
    // Computed in 64 bits, as the product of two ints can overflow an int.
    const std::int64_t bonus = static_cast<std::int64_t>(_currentCombo) * factors[level];
    const std::int64_t paid = std::min<std::int64_t>(bonus, CurrentConfig->maxScoreFromCombo);
    const std::int64_t score = static_cast<std::int64_t>(playedWord->score) + paid;
    playedWord->score = static_cast<int>(
        std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace lexiburst
