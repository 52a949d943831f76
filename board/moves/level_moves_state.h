#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// The level's move budget: how many moves the level grants, how many remain
// and how many were made. Every change of the remaining moves raises
// GameEvents::MovesModified. Main thread only.
struct LevelMovesState {
    static int MaxMovesAssigned() { return _maxMovesAssigned; }
    static int MovesRemaining() { return _movesRemaining; }
    static int MovesMade() { return _movesMade; }
    static bool IsGameOver() { return _movesRemaining <= 0; }
    static bool IsFirstMove() { return _movesRemaining == _maxMovesAssigned; }

    // At the start of a level: the budget is the stored budget of the
    // level's first attempt when there is one, else the dynamic difficulty's
    // when that is enabled and has an entry, else the level's own. The
    // chapter record keeps the budget (marked for saving); a saved session of
    // the level restores the moves made and remaining. Logs an error and
    // grants nothing when no level is active.
    static void ConfigureForLevel();

    // Counts the move and charges it: none given costs 1; a word that
    // cleared extra moves gains their value times its multiplier and costs
    // nothing; a long enough word in a forgiving level costs nothing; any
    // other word costs 1.
    static void PlayWord(const std::shared_ptr<PlayedWordDataModel>& word);

    // Remaining moves plus the change, never below 0.
    static void ModifyMoves(int change);
    // Remaining moves become the value, never below 0.
    static void SetMoves(int value);

private:
    static void Reset();

    static inline int _maxMovesAssigned = 0;
    static inline int _movesRemaining = 0;
    static inline int _movesMade = 0;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Reset(); });
};

}  // namespace lexiburst
