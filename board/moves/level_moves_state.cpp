/*
 * Keeps the remaining and made moves of the current level in static state shared by the whole
 * game. ConfigureForLevel fills it from the chapter record, the difficulty or the level, and then
 * from a saved session; PlayWord, ModifyMoves and SetMoves change it afterwards. Sums are formed
 * in 64 bits and pass through ClampMoves before they are stored, and MovesModified is raised only
 * once the new values are in place.
 */
#include "board/moves/level_moves_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "foundation/config/game_settings_config_state.h"
#include "round/difficulty/calculate_difficulty_for_current_level_qry.h"
#include "round/difficulty/get_current_level_difficulty_config_qry.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/chapter_progression_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {
namespace {

// Move counts are never negative, also when a saved file says otherwise, and
// a large refund saturates instead of wrapping.
int ClampMoves(std::int64_t moves) {
    return static_cast<int>(std::clamp<std::int64_t>(moves, 0, std::numeric_limits<int>::max()));
}

bool DynamicDifficultyEnabled() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings && settings->dynamicDifficultyConfig && settings->dynamicDifficultyConfig->enabled;
}

// A stored budget below 1 counts as not yet assigned and falls through to the other sources. The
// result may be negative here; the caller raises it to 0.
int ChooseBudget(const LevelDataModel& level,
                 const std::shared_ptr<EncounteredLevelProgressionDataModel>& encountered) {
    if (encountered && encountered->maxMoves >= 1) return encountered->maxMoves;
    if (DynamicDifficultyEnabled()) {
        const auto difficulty = CalculateDifficultyForCurrentLevelQry::Execute();
        if (const auto entry = GetCurrentLevelDifficultyConfigQry::Execute(difficulty)) return entry->maxMoves;
    }
    return level.maxMoves;
}

std::shared_ptr<SessionLevelProgressionDataModel> SavedSession() {
    const auto& progression = LevelProgressionService::ProgressionData();
    return progression ? progression->sessionLevelProgression : nullptr;
}

int ExtraMovesValue(const PlayedWordDataModel& word) {
    const auto extraMoves = word.clearedMechanics.Get(MechanicType::ExtraMove);
    return extraMoves ? extraMoves->value : 0;
}

// The limit is inclusive: with a length of 6, a word of six characters is already free.
bool Forgiven(const PlayedWordDataModel& word) {
    const auto& level = LevelState::ActiveLevel();
    return level && level->moveDecrementForgivenessIfWordAboveLength &&
           static_cast<std::int64_t>(word.word.size()) >= level->moveDecrementForgivenessWordLength;
}

// Extra moves are looked at before forgiveness, so a long word that cleared some still earns them.
// A value of 3 with multiplier 2 gives +6; a value of 0 or less falls back to the ordinary charge.
std::int64_t MoveChange(const std::shared_ptr<PlayedWordDataModel>& word) {
    if (!word) return -1;
    const int extraMoves = ExtraMovesValue(*word);
    // An uncollated word has multiplier 0; its refund must not vanish.
    if (extraMoves > 0) return std::int64_t{extraMoves} * std::max(1, word->multiplier);
    return Forgiven(*word) ? 0 : -1;
}

}  // namespace

void LevelMovesState::ConfigureForLevel() {
    const auto level = LevelState::ActiveLevel();
    if (!level) {
        engine::Log::Error("[LevelMovesState][ConfigureForLevel] No active level");
        // Reset raises no event itself, so listeners are told separately.
        Reset();
        GameEvents::MovesModified.Raise();
        return;
    }

    const auto encountered = ChapterProgressionState::GetEncounteredLevelDataForLevel(LevelState::ActiveLevelIndex);
    const int budget = std::max(0, ChooseBudget(*level, encountered));
    _maxMovesAssigned = budget;
    // Storing the budget in the record makes later attempts reuse it instead of asking the
    // difficulty again. A budget of 0 is chosen anew next time, because ChooseBudget accepts only
    // stored values from 1 up.
    if (encountered) {
        encountered->maxMoves = budget;
        ChapterProgressionService::ProgressionService().MarkSaveDirty();
    }

    // The session replaces the counters but not the assigned maximum, which stays the budget
    // chosen above.
    if (const auto session = SavedSession()) {
        _movesMade = ClampMoves(session->movesMade);
        _movesRemaining = ClampMoves(session->movesRemaining);
    } else {
        _movesMade = 0;
        _movesRemaining = ClampMoves(budget);
    }
    GameEvents::MovesModified.Raise();
}

void LevelMovesState::PlayWord(const std::shared_ptr<PlayedWordDataModel>& word) {
    // Words that cost nothing are counted too. The check stops the counter at the largest int,
    // where another increment would be undefined.
    if (_movesMade < std::numeric_limits<int>::max()) ++_movesMade;
    const std::int64_t change = MoveChange(word);
    _movesRemaining = ClampMoves(std::int64_t{_movesRemaining} + change);
    GameEvents::MovesModified.Raise();
}

void LevelMovesState::ModifyMoves(int change) {
    // With 3 moves left, a change of -5 leaves 0, not -2.
    _movesRemaining = ClampMoves(std::int64_t{_movesRemaining} + change);
    GameEvents::MovesModified.Raise();
}

void LevelMovesState::SetMoves(int value) {
    _movesRemaining = ClampMoves(value);
    GameEvents::MovesModified.Raise();
}

void LevelMovesState::Reset() {
    _maxMovesAssigned = 0;
    _movesRemaining = 0;
    _movesMade = 0;
}

}  // namespace lexiburst
