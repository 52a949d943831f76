#pragma once

#include <cstdint>
#include <memory>

#include "board/combo/combo_config_data_model.h"
#include "board/model/played_word_data_model.h"
#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

enum class ComboActivationState : std::int32_t {
    None = 0,
    Activating = 1,
    Activated = 2,
    Deactivating = 3,
};

struct ComboEvents {
    static inline engine::Event<ComboActivationState> ComboProgressionStateChanged;
    // The combo, the word that advanced it, and whether it is a new highest.
    static inline engine::Event<int, const std::shared_ptr<PlayedWordDataModel>&, bool> ComboProgressed;
    static inline engine::Event<int> ComboHighscoreProgressed;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        ComboProgressionStateChanged.Clear();
        ComboProgressed.Clear();
        ComboHighscoreProgressed.Clear();
    });
};

// The word-game configuration's combo section; nullptr when there is no
// configuration or no such section.
struct GetComboConfigQry {
    static std::shared_ptr<ComboConfigDataModel> Execute();
};

// Counts long words in a row and pays the combo bonus. A run of counted
// words first arms the combo (Activating) and then activates it; an active
// combo tolerates a few short words (Deactivating) before it resets. Main
// thread only; the play-word turn calls PlayWord in level play.
struct ComboState {
    static inline std::shared_ptr<ComboConfigDataModel> CurrentConfig;
    static inline int HighestCombo = 0;

    static ComboActivationState ActivationState() { return _activationState; }
    static int CurrentCombo() { return _currentCombo; }
    static int MovesCounter() { return _movesCounter; }
    static void SetCurrentCombo(int combo) { _currentCombo = combo; }

    // Reset, then take the combo section of the configuration in force; a
    // level in progress saved earlier gives back where its combo stood too
    // (armed, active or tolerating short words), without an announcement.
    static void ConfigureForLevel();
    // Drops the configuration and starts counting again, in None without an
    // announcement. A level in progress saved earlier gives back its combo.
    static void Reset();
    // Counts the word: nothing without an enabled configuration, or for a
    // missing word or one without a path.
    static void PlayWord(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    // Nothing when the state is unchanged. Otherwise the counter restarts,
    // None also zeroes the combo, and the new state is announced.
    static void ChangeActivationState(ComboActivationState state);
    // Adds combo x factor (the factor of the combo's level, the last one for
    // higher combos), at most maxScoreFromCombo, to the word's score. No bonus
    // without factors or without a positive combo.
    static void AddScoreForCurrentCombo(const std::shared_ptr<PlayedWordDataModel>& playedWord);

private:
    static void Clear();
    static void ResumeSavedActivation();

    static inline ComboActivationState _activationState = ComboActivationState::None;
    static inline int _movesCounter = 0;
    static inline int _currentCombo = 0;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Clear(); });
};

}  // namespace lexiburst
