#pragma once

namespace lexiburst {

// One level's record, as far as the board's modules read it so far. The
// level module adds the rest of the record (board size, starting board,
// missions, constraints, ...) with its loading.
struct LevelDataModel {
    // The level's own move budget; dynamic difficulty and the stored budget
    // of an earlier attempt may replace it.
    int maxMoves = 0;
    // Whether long words cost no move, and from which length on.
    bool moveDecrementForgivenessIfWordAboveLength = false;
    int moveDecrementForgivenessWordLength = 5;
};

}  // namespace lexiburst
